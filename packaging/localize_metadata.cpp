// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Adds the translations of the desktop entry and of the AppStream metadata to their English
// files, from the program's compiled translations (context "Metadata"):
//
//     localize_metadata desktop|metainfo ENGLISH OUTPUT LANGUAGE=FILE.qm...
//
// Desktop entry: after each Name, GenericName, Comment and Keywords line, one Key[language]
// line per language. Metadata: after each one-line name, summary, p, li and caption element,
// the same element with xml:lang per language; the keywords get translated keyword elements.
// A text without a translation, or whose translation is the English text, adds nothing. The
// keywords are one message, the words separated by ";". Exits 1 with a message on stderr
// when a file cannot be read or written or a translation cannot be loaded.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr const char* kContext = "Metadata";

struct Translation {
  QString language;
  std::unique_ptr<QTranslator> translator;
};

// The translation of `english`, or a null string where there is none worth adding.
QString translated(const Translation& translation, const QString& english) {
  const QString text = translation.translator->translate(kContext, english.toUtf8().constData());
  return text.isEmpty() || text == english ? QString() : text;
}

QString xmlUnescaped(QString text) {
  return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
      .replace(QLatin1String("&gt;"), QLatin1String(">"))
      .replace(QLatin1String("&apos;"), QLatin1String("'"))
      .replace(QLatin1String("&quot;"), QLatin1String("\""))
      .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QStringList desktopLines(const QString& line, const std::vector<Translation>& translations) {
  static const QRegularExpression key(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
  QStringList lines{line};
  const QRegularExpressionMatch match = key.match(line);
  if (!match.hasMatch()) {
    return lines;
  }
  // A list value ends with ";", which is not part of the message.
  QString english = match.captured(2);
  const bool list = english.endsWith(QLatin1Char(';'));
  if (list) {
    english.chop(1);
  }
  for (const Translation& translation : translations) {
    const QString text = translated(translation, english);
    if (!text.isNull()) {
      lines.append(QStringLiteral("%1[%2]=%3%4")
                       .arg(match.captured(1), translation.language, text,
                            list ? QStringLiteral(";") : QString()));
    }
  }
  return lines;
}

QStringList metainfoKeywordLines(const QRegularExpressionMatch& match,
                                 const std::vector<Translation>& translations) {
  static const QRegularExpression keyword(QStringLiteral("<keyword>([^<]*)</keyword>"));
  QStringList words;
  for (const QRegularExpressionMatch& word : keyword.globalMatch(match.captured(2))) {
    words.append(xmlUnescaped(word.captured(1)));
  }
  QString elements = match.captured(2);
  for (const Translation& translation : translations) {
    const QString text = translated(translation, words.join(QLatin1Char(';')));
    for (const QString& word : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      elements += QStringLiteral("<keyword xml:lang=\"%1\">%2</keyword>")
                      .arg(translation.language, word.trimmed().toHtmlEscaped());
    }
  }
  return {match.captured(1) + QStringLiteral("<keywords>") + elements +
          QStringLiteral("</keywords>")};
}

QStringList metainfoLines(const QString& line, const std::vector<Translation>& translations) {
  static const QRegularExpression element(
      QStringLiteral("^(\\s*)<(name|summary|p|li|caption)>([^<]*)</\\2>\\s*$"));
  static const QRegularExpression keywords(QStringLiteral("^(\\s*)<keywords>(.*)</keywords>\\s*$"));
  if (const QRegularExpressionMatch match = keywords.match(line); match.hasMatch()) {
    return metainfoKeywordLines(match, translations);
  }
  QStringList lines{line};
  const QRegularExpressionMatch match = element.match(line);
  if (!match.hasMatch()) {
    return lines;
  }
  for (const Translation& translation : translations) {
    const QString text = translated(translation, xmlUnescaped(match.captured(3)));
    if (!text.isNull()) {
      lines.append(QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                       .arg(match.captured(1), match.captured(2), translation.language,
                            text.toHtmlEscaped()));
    }
  }
  return lines;
}

bool fail(const QString& message) {
  std::fprintf(stderr, "localize_metadata: %s\n", qPrintable(message));
  return false;
}

bool loadTranslations(const QStringList& arguments, std::vector<Translation>& translations) {
  for (const QString& argument : arguments) {
    const QString language = argument.section(QLatin1Char('='), 0, 0);
    const QString file = argument.section(QLatin1Char('='), 1);
    auto translator = std::make_unique<QTranslator>();
    if (language.isEmpty() || !translator->load(file)) {
      return fail(QStringLiteral("cannot load the translation \"%1\"").arg(argument));
    }
    translations.push_back({language, std::move(translator)});
  }
  return true;
}

bool localize(const QString& kind, const QString& input, const QString& output,
              const std::vector<Translation>& translations) {
  QFile in(input);
  if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return fail(QStringLiteral("cannot read %1").arg(input));
  }
  const auto linesOf = kind == QLatin1String("desktop") ? desktopLines : metainfoLines;
  QStringList lines;
  for (const QString& line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
    lines += linesOf(line, translations);
  }
  QFile out(output);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Text) ||
      out.write(lines.join(QLatin1Char('\n')).toUtf8()) < 0 || !out.flush()) {
    return fail(QStringLiteral("cannot write %1").arg(output));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 4 || (arguments[1] != QLatin1String("desktop") &&
                               arguments[1] != QLatin1String("metainfo"))) {
    std::fprintf(stderr, "usage: localize_metadata desktop|metainfo ENGLISH OUTPUT LANGUAGE=FILE.qm...\n");
    return 2;
  }
  std::vector<Translation> translations;
  if (!loadTranslations(arguments.mid(4), translations) ||
      !localize(arguments[1], arguments[2], arguments[3], translations)) {
    return 1;
  }
  return 0;
}
