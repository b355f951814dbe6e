// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ui {

namespace {

const QString kFilePrefix = QStringLiteral("vareldo-curve_");
const QString kFileSuffix = QStringLiteral(".qm");
const QString kPicturesFolder = QStringLiteral(":/assets");

// The translations in effect; owned here because the application only borrows them.
struct Installed {
  QString language;
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
  static Installed state;
  return state;
}

void removeInstalled() {
  Installed& state = installed();
  for (auto* translator : {&state.program, &state.qt}) {
    if (*translator) {
      QCoreApplication::removeTranslator(translator->get());
      translator->reset();
    }
  }
  state.language.clear();
}

// True for the names of the language the program is written in ("C" is the POSIX locale,
// whose messages are English).
bool isEnglish(const QString& language) {
  return language == QLatin1String("en") || language == QLatin1String("C") ||
         language == QLatin1String("POSIX");
}

// A translator for `file`, or none when Qt cannot load it.
std::unique_ptr<QTranslator> loaded(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) {
    return nullptr;
  }
  return translator;
}

}  // namespace

QStringList availableLanguages(const QString& folder) {
  QStringList languages;
  const QStringList files =
      QDir(folder).entryList({kFilePrefix + QLatin1Char('*') + kFileSuffix}, QDir::Files);
  for (const QString& file : files) {
    languages.append(
        file.mid(kFilePrefix.size(), file.size() - kFilePrefix.size() - kFileSuffix.size()));
  }
  languages.sort();
  return languages;
}

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available) {
  for (const QString& entry : uiLanguages) {
    // "de-AT.UTF-8@euro" and "de_AT" alike become "de_AT", then "de".
    QString name = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (; !name.isEmpty(); name = name.section(QLatin1Char('_'), 0, -2)) {
      if (isEnglish(name)) {
        return QString();
      }
      if (available.contains(name)) {
        return name;
      }
    }
  }
  return QString();
}

QString installTranslation(const QString& language, const QString& folder) {
  removeInstalled();
  if (language.isEmpty()) {
    return QString();
  }
  Installed& state = installed();
  state.program = loaded(kFilePrefix + language + kFileSuffix, folder);
  if (!state.program) {
    return QString();
  }
  QCoreApplication::installTranslator(state.program.get());
  // Qt's own words (the edit fields' context menu, the buttons of the error box); where the
  // system has no translation of them they stay English.
  state.qt = loaded(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (state.qt) {
    QCoreApplication::installTranslator(state.qt.get());
  }
  state.language = language;
  return language;
}

QString currentLanguage() { return installed().language; }

QString localizedPicture(const QString& path) {
  const QString language = currentLanguage();
  if (language.isEmpty() || !path.startsWith(kPicturesFolder + QLatin1Char('/'))) {
    return path;
  }
  const QString translated =
      kPicturesFolder + QLatin1Char('/') + language + path.mid(kPicturesFolder.size());
  return QFile::exists(translated) ? translated : path;
}

}  // namespace ui
