// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lesson files on disk (calc/lesson.h has the format): read with a size limit and checked
// whole, and a file that is not opened says why in the user's language. Needs a core
// application for the translation, not a window.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "calc/lesson.h"

namespace ui {

// The file name extension of lesson files, without its dot.
inline constexpr const char* kLessonSuffix = "vcurve";

class LessonFile {
  Q_DECLARE_TR_FUNCTIONS(LessonFile)

 public:
  struct Opening {
    std::optional<calc::Lesson> lesson;
    QString reason;  // why there is no lesson, a translated sentence ending with "."
  };

  // Reads the lesson at `path`; a file larger than a lesson may be is not read beyond that.
  static Opening read(const QString& path);
  // The lesson's file text.
  static QByteArray bytes(const calc::Lesson& lesson);
  // The languages a lesson may name: English ("en") and every language the program has.
  static std::vector<std::string> languages();

  // Why a text is not a lesson, translated, with %1 and %2 for calc::LessonFaultArguments.
  static QString faultTemplate(calc::LessonFault fault);
  // The whole message, with %1 for the file's name and %2 for the reason.
  static QString notOpenedTemplate();
  // The reason for `reading`'s fault, its arguments filled in.
  static QString reason(const calc::LessonReading& reading);
};

}  // namespace ui
