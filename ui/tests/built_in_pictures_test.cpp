// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in pictures as the window gets them at start: the packed pictures of every
// language against their shipped PNGs, the window icon, and a picture loaded only once it is
// shown or asked for. (The packed form itself is tested with plot::RunLengthPicture.)

#include <QtTest>
#include <cstdint>

#include "plot/bitmap.h"
#include "plot/run_length_picture.h"
#include "test_support/qt_warnings.h"
#include "ui/controls.h"
#include "ui/built_in_pictures.h"
#include "ui/translation.h"

// Compares what the ui functions hand to the window with the resources under ":/assets/", then
// checks when ui::Image calls its loader. The picture rows come from two comma-separated lists
// fixed at compile time, and each row is checked twice: by unpacking the ".packed" bytes directly,
// and by asking ui::builtInPicture with the row's translation installed. The installed translation
// is state shared by the whole process, so a test that sets one goes back to the empty one before
// its last comparison.
class BuiltInPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { test::failOnQtWarnings(); }

  // The build packs the pictures the window shows at start; the shipped PNGs are the source.
  void packedPictureIsTheShippedPicture_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    const QStringList pictures =
        QString::fromLatin1(VARELDO_PACKED_PICTURES_WITH_WORDS).split(u',');
    // The icon is added here and not in the language loop below, so it is looked up only in the
    // folder without a language. An empty language stands for English.
    for (const QString& picture : pictures + QStringList{QStringLiteral("icon")}) {
      QTest::addRow("English %s", qPrintable(picture)) << QString() << picture;
    }
    for (const QString& language : QString::fromLatin1(VARELDO_LANGUAGES).split(u',')) {
      for (const QString& picture : pictures) {
        QTest::addRow("%s %s", qPrintable(language), qPrintable(picture)) << language << picture;
      }
    }
  }

  void packedPictureIsTheShippedPicture() {
    QFETCH(QString, language);
    QFETCH(QString, picture);
    const QString folder = language.isEmpty() ? QStringLiteral(":/assets/")
                                              : QStringLiteral(":/assets/%1/").arg(language);
    // QImage's comparison counts images of different formats as unequal, so the PNG is brought to
    // one fixed format, which the picture from ui::builtInPicture must have too.
    const QImage shipped =
        QImage(folder + picture + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB888);
    QFile packedFile(folder + picture + QStringLiteral(".packed"));
    QVERIFY(packedFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = packedFile.readAll();
    const std::optional<plot::RunLengthPicture> unpacked =
        plot::RunLengthPicture::load({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())});
    QVERIFY(unpacked.has_value());
    QVERIFY(unpacked->toBitmap() == ui::toBitmap(shipped));

    QCOMPARE(ui::installTranslation(language), language);
    // The path leaves out the language's folder: with a translation installed, the function itself
    // has to find the translated picture.
    const QByteArray path = QStringLiteral(":/assets/%1.png").arg(picture).toLatin1();
    const QImage shown = ui::builtInPicture(path.constData());
    // A failed QCOMPARE leaves the function at once, so resetting first keeps the language from
    // leaking into the next row.
    ui::installTranslation(QString());
    QCOMPARE(shown, shipped);
  }

  void plotBackgroundIsTheLanguagesPicture() {
    const QString language = QString::fromLatin1(VARELDO_LANGUAGES).section(u',', 0, 0);
    const plot::Bitmap shipped =
        ui::toBitmap(QImage(QStringLiteral(":/assets/%1/plot_background.png").arg(language)));
    QCOMPARE(ui::installTranslation(language), language);
    const plot::Bitmap background = ui::plotBackground();
    ui::installTranslation(QString());
    QVERIFY(background == shipped);
  }

  // Qt's own icon from the file is the reference: the window must show the same pixels.
  void windowIconIsTheShippedIcon() {
    const char* const path = ":/assets/icon.png";
    const QIcon shipped(QString::fromLatin1(path));
    const QIcon icon = ui::builtInIcon(path);
    QCOMPARE(icon.availableSizes(), shipped.availableSizes());
    // value(0) gives an invalid size when the icon is empty, where at(0) would assert.
    const QSize size = shipped.availableSizes().value(0);
    QCOMPARE(icon.pixmap(size).toImage(), shipped.pixmap(size).toImage());
  }

  void loadedPictureWaitsUntilShown() {
    QWidget window;
    window.resize(40, 30);
    auto* image = new ui::Image(&window, ui::Image::Sizing::Fixed);
    const QImage picture = solidPicture(Qt::blue);
    int loads = 0;
    image->setPictureLoader([&] {
      ++loads;
      return picture;
    });
    QCOMPARE(loads, 0);
    window.show();
    // Showing the parent shows its child, and the loader must have run by the time show() returns,
    // with no event loop in between. The second count shows that picture() reuses the result.
    QCOMPARE(loads, 1);
    QCOMPARE(image->picture(), picture);
    QCOMPARE(loads, 1);
  }

  void loadedPictureIsThereWhenAskedFor() {
    ui::Image image(nullptr, ui::Image::Sizing::Fixed);
    const QImage picture = solidPicture(Qt::red);
    image.setPictureLoader([&] { return picture; });
    QCOMPARE(image.picture(), picture);
  }

  void pictureSetLaterWinsOverOneWaiting() {
    ui::Image image(nullptr, ui::Image::Sizing::Fixed);
    // If this loader still ran after setPicture, the picture would come out red instead of blue.
    image.setPictureLoader([] { return solidPicture(Qt::red); });
    const QImage picture = solidPicture(Qt::blue);
    image.setPicture(picture);
    QCOMPARE(image.picture(), picture);
  }

 private:
  static QImage solidPicture(Qt::GlobalColor colour) {
    QImage picture(4, 3, QImage::Format_RGB888);
    picture.fill(colour);
    return picture;
  }
};

QTEST_MAIN(BuiltInPicturesTest)
#include "built_in_pictures_test.moc"
