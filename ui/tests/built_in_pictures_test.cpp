// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in pictures as the window gets them at start: the run-length packed form and its
// unpacking, the packed pictures of every language against their shipped PNGs, the window
// icon, and a picture loaded only once it is shown or asked for.

#include <QtTest>
#include <cstdint>
#include <vector>

#include "plot/bitmap.h"
#include "test_support/qt_warnings.h"
#include "ui/controls.h"
#include "ui/packed_picture.h"
#include "ui/plot_picture.h"
#include "ui/translation.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr plot::Colour kRed = plot::rgb(255, 0, 0);
constexpr plot::Colour kGrey = plot::rgb(138, 138, 138);
constexpr plot::Colour kBlue = plot::rgb(0, 0, 255);

// A picture drawn as rows of characters: 'r' red, 'g' grey, 'b' blue.
plot::Bitmap pictureOf(const QStringList& rows) {
  plot::Bitmap picture(static_cast<int>(rows.first().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const char c = rows[y][x].toLatin1();
      picture.setPixel(x, y, c == 'r' ? kRed : c == 'g' ? kGrey : kBlue);
    }
  }
  return picture;
}

Bytes packed(const plot::Bitmap& picture) {
  return ui::packPicture({picture.width(), picture.height(), picture.stride(), picture.bits()});
}

// "VCP1", a 2 × 2 picture: a first row of two red pixels, and a second row repeating it.
const Bytes kTwoRedRows{'V', 'C', 'P', '1', 2, 0, 2, 0, 1, 0, 2, 0, 255, 0, 0, 0, 0};

Bytes with(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

}  // namespace

class BuiltInPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { test::failOnQtWarnings(); }

  void packedFormIsAsDocumented() { QCOMPARE(packed(pictureOf({"rr", "rr"})), kTwoRedRows); }

  void unpackingGivesBackEveryPixel_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("one pixel") << QStringList{"b"};
    QTest::newRow("one run across the row") << QStringList{"gggg"};
    QTest::newRow("every pixel its own run") << QStringList{"rgbrg"};
    QTest::newRow("rows repeating the row above, then a new row")
        << QStringList{"rrgg", "rrgg", "rrgg", "bbgg"};
    QTest::newRow("a row equal to an earlier row but not to the one above")
        << QStringList{"rgb", "bgr", "rgb"};
    // Five pixels are 15 bytes, so every row ends in a padding byte that is not packed.
    QTest::newRow("rows with padding") << QStringList{"rrrrb", "grrrr"};
  }

  void unpackingGivesBackEveryPixel() {
    QFETCH(QStringList, rows);
    const plot::Bitmap picture = pictureOf(rows);
    const std::optional<plot::Bitmap> unpacked = ui::unpackPicture(packed(picture));
    QVERIFY(unpacked.has_value());
    QVERIFY(*unpacked == picture);
  }

  void damagedPackedFormIsRefused_data() {
    QTest::addColumn<Bytes>("bytes");
    QTest::newRow("nothing") << Bytes{};
    QTest::newRow("another magic") << with(kTwoRedRows, 3, '2');
    QTest::newRow("width zero") << with(kTwoRedRows, 4, 0);
    QTest::newRow("height zero") << with(kTwoRedRows, 6, 0);
    QTest::newRow("a run of length zero") << with(kTwoRedRows, 10, 0);
    QTest::newRow("a run beyond the row") << with(kTwoRedRows, 10, 3);
    QTest::newRow("runs short of the row") << with(kTwoRedRows, 10, 1);
    QTest::newRow("first row repeating a row above it") << with(kTwoRedRows, 8, 0);
    Bytes cut = kTwoRedRows;
    cut.pop_back();
    QTest::newRow("cut short") << cut;
    Bytes longer = kTwoRedRows;
    longer.push_back(0);
    QTest::newRow("bytes after the last row") << longer;
  }

  void damagedPackedFormIsRefused() {
    QFETCH(Bytes, bytes);
    QVERIFY(!ui::unpackPicture(bytes).has_value());
  }

  void pictureTooWideIsNotPacked() {
    const Bytes row(3 * 65536, 0);
    QVERIFY(ui::packPicture({65536, 1, row.size(), row.data()}).empty());
  }

  // The build packs the pictures the window shows at start; the shipped PNGs are the source.
  void packedPictureIsTheShippedPicture_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    const QStringList pictures =
        QString::fromLatin1(VARELDO_PACKED_PICTURES_WITH_WORDS).split(u',');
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
    const QImage shipped =
        QImage(folder + picture + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB888);
    QFile packedFile(folder + picture + QStringLiteral(".packed"));
    QVERIFY(packedFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = packedFile.readAll();
    const std::optional<plot::Bitmap> unpacked =
        ui::unpackPicture({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size())});
    QVERIFY(unpacked.has_value());
    QVERIFY(*unpacked == ui::toBitmap(shipped));

    QCOMPARE(ui::installTranslation(language), language);
    const QByteArray path = QStringLiteral(":/assets/%1.png").arg(picture).toLatin1();
    const QImage shown = ui::builtInPicture(path.constData());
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
