// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files the program writes: the plot picture as PNG and the curves' values as CSV, to the
// places a user names. A regular file (or a new one) is written atomically: the new contents
// go to a temporary file beside the target, which replaces the target only once it is
// complete, so a failure leaves no partial file and a file already there unchanged. What is
// not a regular file is never replaced: a character device or a FIFO (after following
// symbolic links) is written in place, with every error of the write and the close reported,
// and anything else (a folder, a socket) is refused.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <variant>
#include <vector>

#include "calc/values_table.h"

namespace ui {

// A place to write a file to, checked before anything is written.
struct WriteTarget {
  enum class Kind {
    RegularFile,     // a new file, or an existing regular one: replaced atomically
    Stream,          // a character device or a FIFO: written in place
    StandardOutput,  // the program's standard output
  };
  Kind kind = Kind::RegularFile;
  QString path;  // as the user named it
};

// The target `path` names, or why nothing may be written there.
std::variant<WriteTarget, QString> checkWriteTarget(const QString& path);

struct FileToWrite {
  WriteTarget target;
  QByteArray contents;
};

// How writeAll ended: `failedPath` is empty when every file was written.
struct WriteOutcome {
  QString failedPath;
  QString reason;
  QStringList written;  // the files in place although a later one failed
};

// Writes all the files, or none of them: every regular file goes to its temporary file first,
// then the devices, FIFOs and standard output are written, and only when all of that has
// succeeded do the regular files replace their targets, one after the other. Only a failure
// of that last step can leave some files written; `written` names them.
WriteOutcome writeAll(const std::vector<FileToWrite>& files);

// Writes one file to `path` by the same rules. Returns why it failed, or an empty text.
QString writeFile(const QString& path, const QByteArray& contents);

// `picture` encoded as PNG; empty where it cannot be encoded.
QByteArray pngBytes(const QImage& picture);

// The curve of `temperature` and then the kept curves, one column each, over the 2500
// wavelengths of the sweep (10 nm to 5008 nm in steps of 2 nm): a header line naming each
// column's temperature, then one line per wavelength, ten significant digits, in `style`
// (calc::ValuesCsv); lines end in "\n".
QByteArray valuesCsv(std::int32_t temperature, const std::vector<std::int32_t>& kept = {},
                     const calc::CsvStyle& style = calc::kPlainCsv);

}  // namespace ui
