// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "calc/values_table.h"

namespace ui {

namespace {

// The system's words for error number `error`.
QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Opens the temporary file beside the target and writes `contents` to it; on failure it is
// removed again. Returns why it failed, or an empty text.
QString writeTemporary(QSaveFile& file, const QByteArray& contents) {
  if (!file.open(QIODevice::WriteOnly)) {
    return file.errorString();
  }
  if (file.write(contents) != contents.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  return {};
}

// Writes all of `contents` to the open descriptor, going on after short writes and
// interruptions. Returns the error number of a failure, or 0.
int writeWhole(int descriptor, const QByteArray& contents) {
  const char* next = contents.constData();
  std::size_t left = static_cast<std::size_t>(contents.size());
  while (left > 0) {
    const ssize_t done = ::write(descriptor, next, left);
    if (done < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    next += done;
    left -= static_cast<std::size_t>(done);
  }
  return 0;
}

// Writes a device, a FIFO or standard output in place: never through a temporary file, and
// never created. The node opened must still be a device or a FIFO. Returns why it failed, or
// an empty text.
QString writeInPlace(const WriteTarget& target, const QByteArray& contents) {
  if (target.kind == WriteTarget::Kind::StandardOutput) {
    std::fflush(stdout);
    const int error = writeWhole(STDOUT_FILENO, contents);
    return error == 0 ? QString() : systemReason(error);
  }
  const int descriptor =
      ::open(QFile::encodeName(target.path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    return systemReason(errno);
  }
  struct stat status {};
  int error = ::fstat(descriptor, &status) != 0 ? errno : 0;
  if (error == 0 && !S_ISCHR(status.st_mode) && !S_ISFIFO(status.st_mode)) {
    ::close(descriptor);
    return QCoreApplication::translate("Export", "it changed while it was being written");
  }
  if (error == 0) {
    error = writeWhole(descriptor, contents);
  }
  if (::close(descriptor) != 0 && error == 0 && errno != EINTR) {
    error = errno;
  }
  return error == 0 ? QString() : systemReason(error);
}

}  // namespace

std::variant<WriteTarget, QString> checkWriteTarget(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
    if (errno == ENOENT) {
      return WriteTarget{WriteTarget::Kind::RegularFile, path};  // a new file
    }
    return systemReason(errno);
  }
  if (S_ISREG(status.st_mode)) {
    return WriteTarget{WriteTarget::Kind::RegularFile, path};
  }
  if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode)) {
    return WriteTarget{WriteTarget::Kind::Stream, path};
  }
  if (S_ISDIR(status.st_mode)) {
    return QCoreApplication::translate("Export", "it is a folder");
  }
  return QCoreApplication::translate("Export", "it is neither a regular file nor a device");
}

WriteOutcome writeAll(const std::vector<FileToWrite>& files) {
  std::vector<std::unique_ptr<QSaveFile>> prepared;
  for (const FileToWrite& file : files) {
    if (file.target.kind == WriteTarget::Kind::RegularFile) {
      prepared.push_back(std::make_unique<QSaveFile>(file.target.path));
      if (const QString reason = writeTemporary(*prepared.back(), file.contents);
          !reason.isEmpty()) {
        return {file.target.path, reason, {}};
      }
    }
  }
  QStringList written;
  for (const FileToWrite& file : files) {
    if (file.target.kind != WriteTarget::Kind::RegularFile) {
      if (const QString reason = writeInPlace(file.target, file.contents); !reason.isEmpty()) {
        return {file.target.path, reason, written};
      }
      written << file.target.path;
    }
  }
  std::size_t next = 0;
  for (const FileToWrite& file : files) {
    if (file.target.kind == WriteTarget::Kind::RegularFile) {
      QSaveFile& temporary = *prepared[next++];
      if (!temporary.commit()) {
        return {file.target.path, temporary.errorString(), written};
      }
      written << file.target.path;
    }
  }
  return {};
}

QString writeFile(const QString& path, const QByteArray& contents) {
  const std::variant<WriteTarget, QString> target = checkWriteTarget(path);
  if (const QString* refusal = std::get_if<QString>(&target)) {
    return *refusal;
  }
  return writeAll({{std::get<WriteTarget>(target), contents}}).reason;
}

QByteArray pngBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  return writer.write(picture) ? bytes : QByteArray();
}

QByteArray valuesCsv(std::int32_t temperature, const std::vector<std::int32_t>& kept,
                     const calc::CsvStyle& style) {
  return QByteArray::fromStdString(calc::ValuesCsv(temperature, kept, style));
}

}  // namespace ui
