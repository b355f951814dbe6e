// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lesson_file.h"

#include <QFile>

#include "ui/translation.h"

namespace ui {

// Turns a file on disk into a checked lesson or a translated sentence that says why there is none,
// and turns a lesson back into file bytes. Reading goes from QFile to calc::ReadLesson, which is
// given the names from languages(). A fault it finds goes to reason(), which fills the arguments
// into the text from faultTemplate(). An Opening carries either a lesson and an empty reason, or a
// reason and no lesson. Nothing is kept between calls.
LessonFile::Opening LessonFile::read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {std::nullopt, tr("It could not be read: %1.").arg(file.errorString())};
  }
  // One byte more than the limit tells a file that is too large.
  const QByteArray text = file.read(static_cast<qint64>(calc::kLessonMaxBytes) + 1);
  // QFile::read() returns a short or empty array when it fails, so only error() tells a failed
  // read from a small file. Without this test the failure would be reported as a fault in the
  // lesson's content.
  if (file.error() != QFileDevice::NoError) {
    return {std::nullopt, tr("It could not be read: %1.").arg(file.errorString())};
  }
  const calc::LessonReading reading = calc::ReadLesson(
      std::string_view(text.constData(), static_cast<std::size_t>(text.size())), languages());
  if (reading.fault != calc::LessonFault::None) {
    return {std::nullopt, reason(reading)};
  }
  return {reading.lesson, {}};
}

QByteArray LessonFile::bytes(const calc::Lesson& lesson) {
  return QByteArray::fromStdString(calc::LessonText(lesson));
}

std::vector<std::string> LessonFile::languages() {
  std::vector<std::string> names{"en"};
  for (const QString& language : availableLanguages()) {
    names.push_back(language.toStdString());
  }
  return names;
}

QString LessonFile::faultTemplate(calc::LessonFault fault) {
  switch (fault) {
    case calc::LessonFault::TooLarge:
      return tr("It is larger than %1 KiB, far more than a lesson needs.");
    case calc::LessonFault::NotText:
      return tr("It is not UTF-8 text.");
    case calc::LessonFault::Damaged:
      return tr("It is damaged at line %1: cut short, or not a lesson's JSON.");
    case calc::LessonFault::NotALesson:
      return tr("It is not a lesson file of this program.");
    case calc::LessonFault::NewerVersion:
      return tr(
          "It was saved by a newer version of the program (lesson format %1; this version "
          "reads format %2).");
    case calc::LessonFault::MissingField:
      return tr("Its field “%1” is missing.");
    case calc::LessonFault::UnknownField:
      return tr("Its field “%1” is unknown to this version of the program.");
    case calc::LessonFault::InvalidField:
      return tr("Its field “%1” has a value the program does not allow.");
    case calc::LessonFault::None:
      break;
  }
  // Reached for None, which has no sentence. The switch has no default label, so compilers can
  // warn when a new fault lacks its case.
  return {};
}

QString LessonFile::notOpenedTemplate() {
  return tr("The lesson “%1” was not opened. %2 Nothing was changed.");
}

QString LessonFile::reason(const calc::LessonReading& reading) {
  QString text = faultTemplate(reading.fault);
  const std::vector<std::string> arguments = calc::LessonFaultArguments(reading);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // arg() replaces only the "%1" inside "%%1" and leaves the first percent sign, so i = 0
    // searches for "%1" and i = 1 for "%2".
    text.replace(QStringLiteral("%%1").arg(i + 1), QString::fromStdString(arguments[i]));
  }
  return text;
}

}  // namespace ui
