#pragma once
// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The language of the program's words. English is written in the code; every other language
// is a compiled Qt translation, vareldo-curve_<language>.qm, embedded under ":/i18n" (the
// language as Qt names it: "de", "pt_BR"). At start the first of the user's UI languages that
// the program speaks wins; a language without a file, or a file that cannot be read, leaves
// the program in English. The language changes only words and pictures with words; numbers
// keep the user's regional format.

#include <QString>
#include <QStringList>

namespace ui {

// Where the embedded translations are.
inline constexpr const char* kTranslationsFolder = ":/i18n";

// The languages that `folder` holds a translation for, sorted.
QStringList availableLanguages(const QString& folder = QString::fromLatin1(kTranslationsFolder));

// The first of `uiLanguages` (most preferred first, BCP 47 or POSIX forms such as "de-AT",
// "pt_BR", "fr") that is English or has a translation among `available`; a name with a
// region falls back to its bare language ("de-AT" to "de"). An empty result is English,
// also when nothing matches.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// Puts the program's translation into `language` into effect, with Qt's own translation of
// its standard texts where the system has one, and removes any earlier one. An empty
// language, a missing file or a file Qt cannot load leave the program in English, silently.
// Returns the language in effect.
QString installTranslation(const QString& language,
                           const QString& folder = QString::fromLatin1(kTranslationsFolder));

// The language installTranslation last put into effect; empty for English.
QString currentLanguage();

// The built-in picture at `path` (":/assets/<file>") in the current language: the path of the
// language's own picture (":/assets/<language>/<file>") where there is one, else `path`.
QString localizedPicture(const QString& path);

}  // namespace ui
