// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program in the user's language: which language the user's settings choose, the fall
// back to English when a translation is unknown, missing or broken, and the window in every
// language the build ships: every caption and accessible text translated as its Linguist file
// says, every caption inside its control, every control where the English layout puts it, and
// the pictures with words those of the language.
//
// The binary starts as the program does, from its environment: LANGUAGE=de with an English
// regional format (LC_ALL=en_US.UTF-8), so the first test sees German words with "." numbers.

#include "ui/translation.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <optional>
#include <utility>

#include "calc/calculator.h"
#include "test_support/qt_warnings.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form1.h"

Q_DECLARE_METATYPE(calc::Fault)
Q_DECLARE_METATYPE(calc::Computation)

namespace {

// The languages the build compiles, as CMake lists them.
QStringList builtLanguages() {
  return QString::fromLatin1(VARELDO_LANGUAGES).split(QLatin1Char(','));
}

// One language's Linguist file: each source text with its translation, and the sources whose
// translation is unfinished or empty.
struct LinguistFile {
  QHash<QString, QString> translations;
  QStringList unfinished;
};

LinguistFile readLinguistFile(const QString& language) {
  QFile file(QDir(QStringLiteral(TRANSLATIONS_SOURCE_DIR))
                 .filePath(QStringLiteral("vareldo-curve_%1.ts").arg(language)));
  LinguistFile result;
  if (!file.open(QIODevice::ReadOnly)) {
    return result;
  }
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      continue;
    }
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      const QString translation = xml.readElementText();
      if (finished && !translation.isEmpty()) {
        result.translations.insert(source, translation);
      } else {
        result.unfinished.append(source);
      }
    }
  }
  return result;
}

// Controls whose caption is a number or a unit symbol, which reads the same in every language,
// and the axis values, which the recalculation writes.
const QStringList kLanguageNeutral = {
    QStringLiteral("Label3"),       QStringLiteral("Label7"),       QStringLiteral("Label11"),
    QStringLiteral("Label16"),      QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"),
    QStringLiteral("RadioButton5"), QStringLiteral("Label1"),       QStringLiteral("Label2")};

// The caption a control shows, or a null string for a control that shows none.
QString captionOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const ui::Label*>(control)) {
    return label->text();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    return button->text();
  }
  return QString();
}

// Every text of a control that the user reads or hears, by kind.
QList<QPair<QString, QString>> wordsOf(const QWidget* control) {
  QList<QPair<QString, QString>> words;
  if (!kLanguageNeutral.contains(control->objectName()) && !captionOf(control).isNull()) {
    words.append({QStringLiteral("caption"), captionOf(control)});
  }
  words.append({QStringLiteral("accessible name"), control->accessibleName()});
  words.append({QStringLiteral("accessible description"), control->accessibleDescription()});
  words.append({QStringLiteral("tooltip"), control->toolTip()});
  return words;
}

// The controls of the layout, leaving out the parts Qt names inside its own widgets.
QList<QWidget*> namedControls(TForm1& form) {
  QList<QWidget*> controls;
  for (QWidget* widget : form.clientArea()->findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
      controls.append(widget);
    }
  }
  return controls;
}

// The room a caption has in its control and the width it takes, in pixels.
struct CaptionFit {
  int needed;
  int room;
};

std::optional<CaptionFit> captionFit(const QWidget* control) {
  const QFontMetrics metrics = control->fontMetrics();
  if (const auto* label = qobject_cast<const ui::Label*>(control)) {
    // A label draws its text from its left edge and widens when the text needs more.
    const QRect ink = metrics.boundingRect(label->text());
    return CaptionFit{std::max(label->textWidth(), ink.right() + 1), label->laidOutWidth()};
  }
  if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
    return CaptionFit{radio->sizeHint().width(), radio->width()};
  }
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return CaptionFit{metrics.horizontalAdvance(button->text()) + 2 * margin, button->width()};
  }
  return std::nullopt;
}

QImage shownPicture(const ui::Image* image) {
  return image->picture().convertToFormat(QImage::Format_RGB888);
}

QImage builtInPicture(const QString& path) {
  return QImage(path).convertToFormat(QImage::Format_RGB888);
}

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    test::failOnQtWarnings();
    errors_.clear();
    dynamic_cast<Application*>(QCoreApplication::instance())
        ->setErrorReporter([this](const QString& message) { errors_.append(message); });
  }

  void cleanup() {
    ui::installTranslation(QString());
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join(QLatin1Char('\n'))));
  }

  void startsInTheUserLanguageWithTheRegionalNumbers() {
    // Set up before the application object: LANGUAGE=de, LC_ALL=en_US.UTF-8.
    QCOMPARE(ui::currentLanguage(), QStringLiteral("de"));
    TForm1 form;
    QCOMPARE(form.Label6->text(), QStringLiteral("Temperatur"));
    QCOMPARE(form.Label2->text(), QStringLiteral("0.50000"));       // half the 5800 K maximum
    QCOMPARE(form.windowTitle(), QStringLiteral("VARELDO CURVE"));  // the product's name
  }

  void chooseLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");
    const QStringList de{QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE"),
                         QStringLiteral("de")};
    QTest::newRow("a language with its region") << de << "de";
    QTest::newRow("a region the translation does not name") << QStringList{"de-AT"} << "de";
    QTest::newRow("POSIX form with encoding and modifier")
        << QStringList{"de_DE.UTF-8@euro"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    QTest::newRow("Portugal's Portuguese is not Brazil's")
        << QStringList{"pt-PT", "pt-Latn-PT"} << "";
    QTest::newRow("an unknown language passes to the next") << QStringList{"xx", "fr"} << "fr";
    QTest::newRow("English first wins over a translation")
        << QStringList{"en", "en-Latn-US", "de"} << "";
    QTest::newRow("only unknown languages: English") << QStringList{"xx", "yy-ZZ"} << "";
    QTest::newRow("the POSIX locale is English") << QStringList{"C"} << "";
    QTest::newRow("no language at all") << QStringList{} << "";
  }

  void chooseLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    const QStringList available{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                QStringLiteral("pt_BR")};
    QCOMPARE(ui::chooseLanguage(uiLanguages, available), expected);
  }

  void everyBuiltLanguageIsEmbedded() {
    QStringList expected = builtLanguages();
    expected.sort();
    QCOMPARE(ui::availableLanguages(), expected);
  }

  // A bad translation never stops the program and shows no message: it starts in English.
  void fallsBackToEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("fileContent");  // written as the language's file; null: none
    QTest::newRow("unknown language") << "xx" << QByteArray();
    QTest::newRow("missing file") << "de" << QByteArray();
    QTest::newRow("empty file") << "de" << QByteArray("");
    QTest::newRow("not a translation") << "de" << QByteArray("<TS version=\"2.1\"></TS>\n");
    QByteArray truncated = compiledTranslation(QStringLiteral("de"));
    truncated.truncate(truncated.size() / 2);
    QTest::newRow("truncated translation") << "de" << truncated;
  }

  void fallsBackToEnglish() {
    QFETCH(QString, language);
    QFETCH(QByteArray, fileContent);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!fileContent.isNull()) {
      QFile file(folder.filePath(QStringLiteral("vareldo-curve_%1.qm").arg(language)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(fileContent);
    }
    QCOMPARE(ui::installTranslation(language, folder.path()), QString());
    QCOMPARE(ui::currentLanguage(), QString());
    TForm1 form;
    QCOMPARE(form.Label6->text(), QStringLiteral("temperature"));
    QCOMPARE(shownPicture(form.Image2),
             builtInPicture(QStringLiteral(":/assets/axis_caption.png")));
  }

  // Qt's own words, such as the edit fields' context menu, come in the same language where the
  // system has Qt's translations.
  void qtsOwnWordsFollowTheLanguage() {
    if (!QFile::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                           .filePath(QStringLiteral("qtbase_de.qm")))) {
      QSKIP("Qt's own translations are not installed (Debian: qt6-translations-l10n)");
    }
    ui::installTranslation(QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopieren"));
    ui::installTranslation(QString());
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
  }

  void everyMessageIsTranslated_data() { languageRows(); }

  void everyMessageIsTranslated() {
    QFETCH(QString, language);
    const LinguistFile linguist = readLinguistFile(language);
    QVERIFY2(!linguist.translations.isEmpty(), "no translations read");
    QVERIFY2(linguist.unfinished.isEmpty(), qPrintable(linguist.unfinished.join(QLatin1Char('|'))));
  }

  void windowSpeaksTheLanguage_data() { languageRows(); }

  void windowSpeaksTheLanguage() {
    QFETCH(QString, language);
    const LinguistFile linguist = readLinguistFile(language);
    TForm1 english;
    QCOMPARE(ui::installTranslation(language), language);
    TForm1 translated;
    for (QWidget* control : namedControls(english)) {
      const QString name = control->objectName();
      auto* counterpart = translated.findChild<QWidget*>(name);
      const auto englishWords = wordsOf(control);
      const auto translatedWords = wordsOf(counterpart);
      for (qsizetype i = 0; i < englishWords.size(); ++i) {
        const QString& words = englishWords[i].second;
        const QString what = name + QLatin1Char(' ') + englishWords[i].first;
        if (words.isEmpty() || name == QLatin1String("Shape8")) {
          continue;  // the colour circle's description is checked on its own
        }
        if (name == QLatin1String("Image1") && englishWords[i].first == QLatin1String("tooltip")) {
          // The plot's tooltip is made at run time: a heading, then the menu's actions with
          // their shortcuts, a line each.
          const QStringList englishLines = words.split(QLatin1Char('\n'));
          const QStringList translatedLines = translatedWords[i].second.split(QLatin1Char('\n'));
          QCOMPARE(translatedLines.size(), englishLines.size());
          QCOMPARE(translatedLines.first(), linguist.translations.value(englishLines.first()));
          for (qsizetype line = 1; line < englishLines.size(); ++line) {
            QVERIFY2(translatedLines[line] != englishLines[line], qPrintable(englishLines[line]));
          }
          continue;
        }
        QVERIFY2(linguist.translations.contains(words),
                 qPrintable(what + ": \"" + words + "\" is not in the translation"));
        QCOMPARE(translatedWords[i].second, linguist.translations.value(words));
      }
    }
    QCOMPARE(translated.windowTitle(), english.windowTitle());
    QCOMPARE(translated.Shape8->accessibleDescription(),
             linguist.translations.value(QStringLiteral("Red %1, green %2, blue %3 (%4)"))
                 .arg(255)
                 .arg(243)
                 .arg(234)
                 .arg(QStringLiteral("#FFF3EA")));
  }

  void captionsFitTheEnglishLayout_data() { languageRows(); }

  void captionsFitTheEnglishLayout() {
    QFETCH(QString, language);
    TForm1 english;
    ui::installTranslation(language);
    TForm1 translated;
    for (QWidget* control : namedControls(english)) {
      const QString name = control->objectName();
      const QWidget* counterpart = translated.findChild<QWidget*>(name);
      QCOMPARE(counterpart->geometry(), control->geometry());
      QCOMPARE(counterpart->isVisibleTo(&translated), control->isVisibleTo(&english));
      if (name == QLatin1String("Label1") || name == QLatin1String("Label2")) {
        continue;  // the axis values grow to the right with their text in every language
      }
      if (const auto fit = captionFit(counterpart)) {
        QVERIFY2(fit->needed <= fit->room, qPrintable(QStringLiteral("%1 \"%2\" needs %3 px of %4")
                                                          .arg(name, captionOf(counterpart))
                                                          .arg(fit->needed)
                                                          .arg(fit->room)));
      }
    }
  }

  // The error box and the command line say the calculator's fault in the user's language,
  // whatever it was computing.
  void faultMessageSpeaksTheLanguage_data() {
    QTest::addColumn<calc::Fault>("fault");
    QTest::addColumn<calc::Computation>("computing");
    QTest::addColumn<QString>("german");
    using calc::Computation;
    using calc::Fault;
    const QString overflow = QStringLiteral("Gleitkomma-Überlauf bei der Berechnung %1 bei 0 K.");
    QTest::newRow("division by zero in the curve scale")
        << Fault::DivisionByZero << Computation::CurveScale
        << "Gleitkomma-Division durch null bei der Berechnung des Maßstabs der Kurve bei 0 K.";
    QTest::newRow("invalid operation in the colour")
        << Fault::InvalidOperation << Computation::OverallColour
        << "Ungültige Gleitkommaoperation bei der Berechnung der Gesamtfarbe bei 0 K.";
    const std::pair<Computation, const char*> computations[] = {
        {Computation::PeakWavelengthAndPower,
         "der Wellenlänge des Maximums und der Strahlungsleistung"},
        {Computation::PeakWavelength, "der Wellenlänge des Maximums"},
        {Computation::TotalPower, "der Strahlungsleistung"},
        {Computation::AxisLabels, "der Achsenwerte"},
        {Computation::Curve, "der Kurve"},
        {Computation::VisibleShare, "des sichtbaren Anteils"},
        {Computation::ReferenceScale, "des Bezugsmaßstabs"},
        {Computation::KeptCurve, "einer behaltenen Kurve"},
        {Computation::ValuesTable, "der Wertetabelle"},
        {Computation::Readout, "des Ablesewerts"},
    };
    for (const auto& [computing, words] : computations) {
      QTest::addRow("overflow in %s", calc::englishName(computing))
          << Fault::Overflow << computing << overflow.arg(QString::fromUtf8(words));
    }
  }

  void faultMessageSpeaksTheLanguage() {
    QFETCH(calc::Fault, fault);
    QFETCH(calc::Computation, computing);
    QFETCH(QString, german);
    const calc::FloatingPointFault error(fault, computing, 0);
    ui::installTranslation(QStringLiteral("de"));
    QCOMPARE(Application::messageFor(error), german);
  }

  void picturesWithWordsAreTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    for (const QString& language : builtLanguages()) {
      for (const QString& picture :
           QString::fromLatin1(VARELDO_PICTURES_WITH_WORDS).split(QLatin1Char(','))) {
        QTest::addRow("%s %s", qPrintable(language), qPrintable(picture))
            << language << picture + QStringLiteral(".png");
      }
    }
  }

  void picturesWithWordsAreTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, picture);
    ui::installTranslation(language);
    TForm1 form;
    const QString path = QStringLiteral(":/assets/%1/%2").arg(language, picture);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QImage expected = builtInPicture(path);
    QVERIFY(expected != builtInPicture(QStringLiteral(":/assets/") + picture));
    if (picture == QLatin1String("axis_caption.png")) {
      QCOMPARE(shownPicture(form.Image2), expected);
    } else if (picture == QLatin1String("info_sheet.png")) {
      QCOMPARE(shownPicture(form.Image4), expected);
    } else {
      // The curve is drawn on the plot picture; the untouched copy is compared through a
      // fresh window's first picture below the curve's reach: the axis strip.
      const QRect strip(0, 451, expected.width(), expected.height() - 451);
      QCOMPARE(shownPicture(form.Image1).copy(strip), expected.copy(strip));
    }
  }

 private:
  static void languageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& language : builtLanguages()) {
      QTest::newRow(qPrintable(language)) << language;
    }
  }

  static QByteArray compiledTranslation(const QString& language) {
    QFile file(QStringLiteral(":/i18n/vareldo-curve_%1.qm").arg(language));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QStringList errors_;
};

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  TranslationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
