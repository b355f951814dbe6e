// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user takes away from the plot, in the running window under the offscreen
// platform: the readout under the pointer, the kept curves and their overlay, copying and
// saving the picture and the values (and their failures), the context menu, the shortcuts
// and the plot's tooltip. Expected numbers come from Planck's law worked out in 40-digit
// decimal arithmetic with the calculator's constants, and from the window's own texts.

#include "ui/plot_view/plot_tools.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <csignal>
#include <functional>
#include <utility>
#include <vector>

#include "test_support/qt_warnings.h"
#include "ui/application.h"
#include "ui/built_in_pictures.h"
#include "ui/form1.h"

namespace {

using SaveKind = ui::PlotTools::SaveKind;

const QColor kYellow(255, 255, 0);
const QColor kGrey(138, 138, 138);
const QColor kFirstKept(255, 0, 255);
constexpr int kBandFirstColumn = 144;  // [px] of the spectrum band in the plot picture
constexpr int kBandLastColumn = 336;   // [px]

ui::PlotTools& toolsOf(const TForm1& form) { return form.plotTools(); }

// Shows the window, so that the plot's scroll area has laid out its picture.
void showWindow(TForm1& form) {
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
}

// Moves the pointer over the plot to `x`, `y` of its viewport.
void movePointer(TForm1& form, int x, int y = 200) {
  const QPoint onPicture = form.Image1->mapFrom(form.ScrollBox1->viewport(), QPoint(x, y));
  QMouseEvent move(QEvent::MouseMove, QPointF(onPicture),
                   QPointF(form.Image1->mapToGlobal(onPicture)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(form.Image1, &move);
}

// Steps the spin control to `temperature` through an arrow, as the user would: a cycle
// without the event pump.
void stepTo(TForm1& form, int temperature) {
  const bool fromBelow = temperature - form.UpDown1->increment() >= form.UpDown1->min();
  form.UpDown1->setPosition(fromBelow ? temperature - form.UpDown1->increment()
                                      : temperature + form.UpDown1->increment());
  const ui::UpDown::Button arrow = fromBelow ? ui::UpDown::Button::Next : ui::UpDown::Button::Prev;
  QTest::mouseClick(form.UpDown1, Qt::LeftButton, Qt::NoModifier,
                    form.UpDown1->arrowRect(arrow).center());
  QCOMPARE(form.Edit1->text(), QString::number(temperature));
}

std::vector<std::int32_t> keptTemperatures(const ui::PlotTools& tools) {
  std::vector<std::int32_t> temperatures;
  for (const ui::KeptCurves::Curve& curve : tools.keptCurves().curves()) {
    temperatures.push_back(curve.temperature);
  }
  return temperatures;
}

int topRow(const calc::CurvePointTable& points) {
  int top = points[0].Y;
  for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
    top = std::min(top, points[i].Y);
  }
  return top;
}

int distance(const QColor& a, const QColor& b) {
  const int red = a.red() - b.red();
  const int green = a.green() - b.green();
  const int blue = a.blue() - b.blue();
  return static_cast<int>(std::sqrt(red * red + green * green + blue * blue));
}

// Limits the size of the files this process may write, as a full disk would; writes past
// the limit fail (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// The union of the areas a widget has painted since the last clear().
class PaintedRegion : public QObject {
 public:
  explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
  void clear() { region_ = QRegion(); }
  const QRegion& region() const { return region_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      region_ += static_cast<QPaintEvent*>(event)->region();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QRegion region_;
};

// The pixels of the layer that its kept curves and their labels cover.
QRegion drawnPixels(const ui::KeptCurvesOverlay& overlay) {
  QImage layer(overlay.size(), QImage::Format_ARGB32);
  layer.fill(Qt::transparent);
  {
    QPainter painter(&layer);
    painter.setFont(overlay.font());
    ui::paintKeptCurves(painter, overlay.placed(), layer.size(), layer.rect());
  }
  std::vector<QRect> runs;
  for (int y = 0; y < layer.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    for (int x = 0; x < layer.width();) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int left = x;
      while (x < layer.width() && qAlpha(row[x]) != 0) {
        ++x;
      }
      runs.push_back(QRect(left, y, x - left, 1));
    }
  }
  QRegion drawn;
  drawn.setRects(runs.data(), static_cast<int>(runs.size()));
  return drawn;
}

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class PlotToolsTest : public QObject {
  Q_OBJECT

 private:
  QStringList errors_;
  QTemporaryDir folder_;

  QString pathIn(const QString& name) const { return folder_.filePath(name); }

 private slots:
  void init() {
    test::failOnQtWarnings();
    errors_.clear();
    static_cast<Application*>(QCoreApplication::instance())
        ->setErrorReporter([this](const QString& message) { errors_ << message; });
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
  }

  void readout_data() {
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sun at 500 nm, beside its maximum")
        << 5800 << 0 << 225 << QStringLiteral("500 nm\n8.43 × 10⁴ W/(m²·nm)\n100 % of the maximum");
    QTest::newRow("red light at 3000 K")
        << 3000 << 0 << 300
        << QStringLiteral("667 nm\n2.13 × 10³ W/(m²·nm)\n68.2 % of the maximum");
    QTest::newRow("coldest at its maximum, scrolled")
        << 1000 << 1000 << 304 << QStringLiteral("2898 nm\n12.8 W/(m²·nm)\n100 % of the maximum");
    QTest::newRow("light bulb at 1000 nm, scrolled part way")
        << 2500 << 200 << 250
        << QStringLiteral("1000 nm\n1.19 × 10³ W/(m²·nm)\n94.5 % of the maximum");
    QTest::newRow("hottest at the last column, scrolled to the end")
        << 30000 << 1384 << 865
        << QStringLiteral("4998 nm\n1.19 × 10³ W/(m²·nm)\n3.82 × 10⁻⁴ % of the maximum");
    QTest::newRow("first column with a sample, tiny share")
        << 30000 << 0 << 5
        << QStringLiteral("11 nm\n3.85 × 10⁻⁴ W/(m²·nm)\n1.24 × 10⁻¹⁰ % of the maximum");
  }

  void readout() {
    QFETCH(int, temperature);
    QFETCH(int, scroll);
    QFETCH(int, x);
    QFETCH(QString, expected);
    TForm1 form;
    showWindow(form);
    stepTo(form, temperature);
    form.ScrollBox1->horizontalScrollBar()->setValue(scroll);
    movePointer(form, x);
    const ui::ReadoutBox* box = toolsOf(form).readout();
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), expected);
    QVERIFY(form.ScrollBox1->viewport()->rect().contains(box->geometry()));
  }

  void readoutFollowsScrollTemperatureAndPointer() {
    TForm1 form;
    showWindow(form);
    movePointer(form, 225);
    const ui::ReadoutBox* box = toolsOf(form).readout();
    QVERIFY(box->text().startsWith(QStringLiteral("500 nm\n")));
    form.ScrollBox1->horizontalScrollBar()->setValue(225);
    QVERIFY(box->text().startsWith(QStringLiteral("1000 nm\n")));
    QTest::mouseClick(form.Button7, Qt::LeftButton);  // 2500 K
    QCOMPARE(box->text(), QStringLiteral("1000 nm\n1.19 × 10³ W/(m²·nm)\n94.5 % of the maximum"));
    const QImage picture = form.Image1->picture().copy();
    form.ScrollBox1->horizontalScrollBar()->setValue(0);
    movePointer(form, 3);  // left of the first sample, 10 nm
    QVERIFY(!box->isVisible());
    movePointer(form, 100);
    QVERIFY(box->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.Image1, &leave);
    QVERIFY(!box->isVisible());
    form.ScrollBox1->horizontalScrollBar()->setValue(300);
    QVERIFY(!box->isVisible());
    QCOMPARE(form.Image1->picture(), picture);
  }

  void readoutUsesTheUsersDecimalSeparator() {
    TForm1 form;
    showWindow(form);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&form, &change);
    stepTo(form, 3000);
    movePointer(form, 300);
    QCOMPARE(toolsOf(form).readout()->text(),
             QStringLiteral("667 nm\n2,13 × 10³ W/(m²·nm)\n68,2 % of the maximum"));
    QLocale::setDefault(QLocale::system());
  }

  void keepingReplacesTheOldestAndClearing() {
    TForm1 form;
    ui::PlotTools& tools = toolsOf(form);
    QVERIFY(!tools.overlay()->isVisibleTo(form.Image1));
    QVERIFY(!tools.clearAction()->isEnabled());
    tools.keepAction()->trigger();              // 5800 K
    QVERIFY(!tools.keepAction()->isEnabled());  // already kept
    QVERIFY(tools.clearAction()->isEnabled());
    QTest::mouseClick(form.Button3, Qt::LeftButton);  // 3040 K
    QVERIFY(tools.keepAction()->isEnabled());
    tools.keepAction()->trigger();
    QTest::mouseClick(form.Button4, Qt::LeftButton);  // 13000 K
    tools.keepAction()->trigger();
    QCOMPARE(keptTemperatures(tools), (std::vector<std::int32_t>{5800, 3040, 13000}));
    const auto& curves = tools.keptCurves().curves();
    QVERIFY(curves[0].colour != curves[1].colour && curves[1].colour != curves[2].colour &&
            curves[0].colour != curves[2].colour);
    const QColor oldestColour = curves[0].colour;
    QTest::mouseClick(form.Button7, Qt::LeftButton);  // 2500 K
    tools.keepAction()->trigger();
    QCOMPARE(keptTemperatures(tools), (std::vector<std::int32_t>{3040, 13000, 2500}));
    QCOMPARE(tools.keptCurves().curves().back().colour, oldestColour);
    QVERIFY(tools.overlay()->isVisibleTo(form.Image1));
    tools.clearAction()->trigger();
    QVERIFY(tools.keptCurves().empty());
    QVERIFY(!tools.overlay()->isVisibleTo(form.Image1));
    QVERIFY(!tools.clearAction()->isEnabled());
  }

  // Peak exitances go as T⁵, so the kept curves keep their true heights beside the
  // current one: in fixed scaling the 5800 K curve stays on its own top row, 18; in
  // automatic scaling a 3040 K curve kept beside the 5800 K curve rises 432·0.03956 = 17
  // pixels (0.03956 is the top axis value at 3040 K).
  void overlayScale_data() {
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expectedTop");
    QTest::newRow("fixed: the sun kept beside 3000 K tops out on its own row")
        << false << 5800 << 3000 << 18;
    QTest::newRow("automatic: a cool curve kept beside the sun stays low")
        << true << 3040 << 5800 << 450 - 17;
    QTest::newRow("automatic: the current curve's own temperature on its top row")
        << true << 3000 << 3000 << 18;
  }

  void overlayScale() {
    QFETCH(bool, automatic);
    QFETCH(int, kept);
    QFETCH(int, current);
    QFETCH(int, expectedTop);
    TForm1 form;
    if (!automatic) {
      QTest::mouseClick(form.RadioButton4, Qt::LeftButton);
    }
    stepTo(form, kept);
    ui::PlotTools& tools = toolsOf(form);
    tools.keepAction()->trigger();
    stepTo(form, current);
    QCOMPARE(topRow(tools.overlay()->placed().front().points), expectedTop);
  }

  void overlayLeavesThePlotPictureAlone() {
    TForm1 plain;
    TForm1 form;
    ui::PlotTools& tools = toolsOf(form);
    QTest::mouseClick(form.RadioButton4, Qt::LeftButton);
    QTest::mouseClick(plain.RadioButton4, Qt::LeftButton);
    tools.keepAction()->trigger();  // 5800 K, fixed
    stepTo(form, 3000);
    stepTo(plain, 3000);
    QCOMPARE(form.Image1->picture(), plain.Image1->picture());
    // As seen, the kept curve's flat top (columns 220..229 on row 18) lies over the grey.
    const QImage seen = tools.pictureAsSeen();
    QCOMPARE(seen.size(), QSize(2250, 484));
    QCOMPARE(form.Image1->picture().pixelColor(225, 18), kGrey);
    QCOMPARE(seen.pixelColor(225, 18), kFirstKept);
    QCOMPARE(seen.pixelColor(225, 100), kGrey);
    const QImage overlay = tools.overlay()->grab().toImage();
    QCOMPARE(overlay.pixelColor(225, 18), kFirstKept);
  }

  // After a change of the current curve, scale or scroll position with a curve kept, the
  // kept curves' layer is repainted wherever a kept curve or its label was drawn before the
  // change or is drawn after it, not only where the plot picture changed: no part of a kept
  // curve or of its label stays where it was. A scroll repaints the whole layer where it shows.
  void keptCurvesRepaintedWithTheCurrentCurve() {
    TForm1 form;
    showWindow(form);
    ui::KeptCurvesOverlay* overlay = toolsOf(form).overlay();
    toolsOf(form).keepAction()->trigger();  // 5800 K, automatic
    PaintedRegion painted(overlay);
    struct Change {
      const char* what;
      std::function<void()> make;
      bool wholeLayer;
    };
    const std::vector<Change> changes{
        {"Proxima Centauri", [&form] { QTest::mouseClick(form.Button3, Qt::LeftButton); }, false},
        {"arrow step", [&form] { stepTo(form, 3100); }, false},
        {"fixed scale", [&form] { QTest::mouseClick(form.RadioButton4, Qt::LeftButton); }, false},
        {"scrolled", [&form] { form.ScrollBox1->horizontalScrollBar()->setValue(400); }, true},
        {"Regulus", [&form] { QTest::mouseClick(form.Button4, Qt::LeftButton); }, false},
    };
    for (const Change& change : changes) {
      QCoreApplication::processEvents();
      painted.clear();
      const QRegion drawnBefore = drawnPixels(*overlay);
      change.make();
      QCoreApplication::processEvents();
      const QRegion shown = overlay->visibleRegion();
      QVERIFY2(!shown.isEmpty(), change.what);
      const QRegion due = change.wholeLayer ? shown : (drawnBefore + drawnPixels(*overlay)) & shown;
      QVERIFY2(!due.isEmpty(), change.what);
      QVERIFY2((due - painted.region()).isEmpty(), change.what);
    }
  }

  void keptCurveFarAboveThePictureIsClipped() {
    TForm1 form;
    QTest::mouseClick(form.RadioButton4, Qt::LeftButton);
    stepTo(form, 30000);
    ui::PlotTools& tools = toolsOf(form);
    tools.keepAction()->trigger();
    QTest::mouseClick(form.Button1, Qt::LeftButton);  // 5800 K, fixed
    // The 30000 K curve's entries at columns 9 and 10 are (9, 427) and (10, 325); it then
    // leaves the picture 1.6 million rows up and comes back down at column 750 and beyond.
    const QImage seen = tools.pictureAsSeen();
    QCOMPARE(seen.pixelColor(9, 427), kFirstKept);
    QCOMPARE(seen.pixelColor(10, 325), kFirstKept);
    for (const QPoint& above : {QPoint(400, 5), QPoint(1900, 200)}) {
      QCOMPARE(seen.pixelColor(above), form.Image1->picture().pixelColor(above));
    }
  }

  // Wherever the pointer rests, the plot's tooltip and the readout box leave each other free.
  void readoutAndTooltipNeverCoverEachOther_data() {
    QTest::addColumn<QPoint>("at");  // in the plot's viewport
    QTest::newRow("middle") << QPoint(400, 240);
    QTest::newRow("top left") << QPoint(30, 8);
    QTest::newRow("top right") << QPoint(850, 8);
    QTest::newRow("bottom left") << QPoint(30, 470);
    QTest::newRow("bottom right") << QPoint(850, 470);
  }

  void readoutAndTooltipNeverCoverEachOther() {
    QFETCH(QPoint, at);
    TForm1 form;
    showWindow(form);
    movePointer(form, at.x(), at.y());
    const ui::ReadoutBox* box = toolsOf(form).readout();
    QVERIFY(box->isVisible());
    const QPoint onPicture = form.Image1->mapFrom(form.ScrollBox1->viewport(), at);
    QHelpEvent help(QEvent::ToolTip, onPicture, form.Image1->mapToGlobal(onPicture));
    QCoreApplication::sendEvent(form.Image1, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QWidget* tip = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible()) {
        tip = window;
      }
    }
    QVERIFY(tip != nullptr);
    const QRect readout(box->mapToGlobal(QPoint(0, 0)), box->size());
    QVERIFY2(!readout.intersects(tip->geometry()),
             qPrintable(QStringLiteral("readout %1,%2 %3×%4, tooltip %5,%6 %7×%8")
                            .arg(readout.x())
                            .arg(readout.y())
                            .arg(readout.width())
                            .arg(readout.height())
                            .arg(tip->x())
                            .arg(tip->y())
                            .arg(tip->width())
                            .arg(tip->height())));
    movePointer(form, at.x() + 3, at.y());  // the box follows the pointer, still off the tip
    const QRect moved(box->mapToGlobal(QPoint(0, 0)), box->size());
    QVERIFY(!moved.intersects(tip->geometry()));
    QToolTip::hideText();
  }

  void keptColoursStandApart() {
    const QImage background = ui::builtInPicture(ui::kPlotBackgroundPicture);
    std::vector<QColor> others{kYellow, kGrey};
    for (int column = kBandFirstColumn; column <= kBandLastColumn; ++column) {
      others.push_back(background.pixelColor(column, 200));
    }
    for (std::size_t i = 0; i < ui::KeptCurves::kColours.size(); ++i) {
      const QColor colour(ui::KeptCurves::kColours[i]);
      for (const QColor& other : others) {
        QVERIFY2(distance(colour, other) >= 100,
                 qPrintable(colour.name() + " near " + other.name()));
      }
      for (std::size_t j = 0; j < i; ++j) {
        QVERIFY(distance(colour, QColor(ui::KeptCurves::kColours[j])) >= 100);
      }
    }
  }

  // Curves whose maxima lie close together get labels stacked apart, and each curve keeps the
  // line pattern of its colour.
  void keptLabelsNeverOverlap() {
    TForm1 form;
    ui::PlotTools& tools = toolsOf(form);
    for (int step = 0; step < 3; ++step) {
      tools.keepAction()->trigger();
      form.UpDown1->setPosition(form.UpDown1->position() + 10);
      QTest::mouseClick(form.RadioButton4, Qt::LeftButton);  // a cycle, all in one scale
      QTest::mouseClick(form.RadioButton3, Qt::LeftButton);
    }
    const std::vector<ui::PlacedCurve>& placed = tools.overlay()->placed();
    QCOMPARE(placed.size(), std::size_t{3});
    const std::vector<ui::KeptCurveLabel> labels =
        ui::placeLabels(placed, QSize(2250, 484), form.font());
    for (std::size_t i = 0; i < labels.size(); ++i) {
      QCOMPARE(placed[i].dash, calc::KeptCurveSet::kDashes[i]);
      for (std::size_t j = 0; j < i; ++j) {
        QVERIFY2(!labels[i].box.intersects(labels[j].box),
                 qPrintable(QStringLiteral("labels %1 and %2 overlap").arg(i).arg(j)));
      }
    }
  }

  // The kept 5800 K curve lies exactly over the current one, its top on row 18.
  void savePictureWritesWhatTheWindowShows() {
    TForm1 form;
    ui::PlotTools& tools = toolsOf(form);
    tools.keepAction()->trigger();
    QString suggested;
    tools.setSavePathQuery([&](SaveKind kind, const QString& path) {
      suggested = path;
      return kind == SaveKind::Picture ? pathIn("plot.png") : QString();
    });
    tools.savePictureAction()->trigger();
    QVERIFY(suggested.endsWith(QStringLiteral("vareldo-curve-5800K.png")));
    const QImage saved(pathIn("plot.png"));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB888), tools.pictureAsSeen());
    QCOMPARE(saved.pixelColor(225, 18), kFirstKept);
    QCOMPARE(form.Image1->picture().pixelColor(225, 18), kYellow);
    QVERIFY(errors_.isEmpty());
  }

  void saveValuesWritesTheCurrentAndTheKeptCurves() {
    TForm1 form;
    ui::PlotTools& tools = toolsOf(form);
    tools.keepAction()->trigger();
    QTest::mouseClick(form.Button3, Qt::LeftButton);  // 3040 K
    tools.setSavePathQuery([&](SaveKind, const QString&) { return pathIn("values.csv"); });
    tools.saveValuesAction()->trigger();
    const QList<QByteArray> lines = contentsOf(pathIn("values.csv")).split('\n');
    QCOMPARE(lines.size(), 2502);  // header, 2500 samples, and the empty rest after the last "\n"
    QCOMPARE(lines[0], QByteArray("wavelength_nm,spectral_exitance_W_per_m2_per_nm_at_3040_K,"
                                  "spectral_exitance_W_per_m2_per_nm_at_5800_K"));
    // At 500 nm: the 5800 K curve 84266.48418699 W/(m²·nm).
    QVERIFY(lines[246].startsWith("500,"));
    QVERIFY(lines[246].endsWith(",8.426648419e+04"));
    QCOMPARE(lines[2500].left(5), QByteArray("5008,"));
    QVERIFY(lines[2501].isEmpty());
  }

  // The dialog's second form writes the values as the spreadsheets of the user's region read
  // them: here German, with semicolons and a decimal comma.
  void saveValuesInTheRegionsSpreadsheetForm() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TForm1 form;
    QLocale::setDefault(QLocale::system());
    ui::PlotTools& tools = toolsOf(form);
    tools.setSavePathQuery([&](SaveKind, const QString&) {
      return ui::PlotTools::SaveChoice(pathIn("regional.csv"), ui::PlotTools::kRegionalValues);
    });
    tools.saveValuesAction()->trigger();
    const QList<QByteArray> lines = contentsOf(pathIn("regional.csv")).split('\n');
    QCOMPARE(lines[0], QByteArray("wavelength_nm;spectral_exitance_W_per_m2_per_nm_at_5800_K"));
    QCOMPARE(lines[246], QByteArray("500;8,426648419e+04"));
  }

  // The picture's second form puts the plot, kept curves included, beside the axes as the
  // window shows them, with the temperature above.
  void savePictureWithTheAxes() {
    TForm1 form;
    showWindow(form);
    ui::PlotTools& tools = toolsOf(form);
    tools.keepAction()->trigger();
    QTest::mouseClick(form.Button3, Qt::LeftButton);  // 3040 K
    tools.setSavePathQuery([&](SaveKind, const QString&) {
      return ui::PlotTools::SaveChoice(pathIn("axes.png"), ui::PlotTools::kPictureWithAxes);
    });
    tools.savePictureAction()->trigger();
    const QImage saved = QImage(pathIn("axes.png")).convertToFormat(QImage::Format_RGB888);
    const QPoint plotAt(72, 24 + 10);  // the strip left of the plot, the temperature's band
    QCOMPARE(saved.size(), QSize(plotAt.x() + 2250 + 10, plotAt.y() + 484 + 10));
    QCOMPARE(saved.copy(QRect(plotAt, QSize(2250, 484))), tools.pictureAsSeen());
    const QImage strip = form.Panel1->grab(QRect(0, 0, plotAt.x(), 10 + 484))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB888);
    QCOMPARE(saved.copy(QRect(QPoint(0, 24), strip.size())), strip);
    QVERIFY2(strip.pixelColor(2, 30) != form.Panel1->colour() ||
                 strip.pixelColor(60, 21) != form.Panel1->colour(),
             "the strip shows the axis values and ticks");
    int written = 0;  // pixels of the temperature's text in its band
    for (int x = plotAt.x(); x < plotAt.x() + 100; ++x) {
      for (int y = 0; y < 24; ++y) {
        written += saved.pixelColor(x, y) != form.Panel1->colour() ? 1 : 0;
      }
    }
    QVERIFY(written > 20);
    QVERIFY(errors_.isEmpty());
  }

  // Each trial adds a row to the table in its own window; the table saves as the trials' CSV
  // and clears.
  void trialsTableRecordsSavesAndClears() {
    TForm1 form;
    ui::PlotTools& tools = toolsOf(form);
    tools.recordTrialAction()->trigger();
    QTest::mouseClick(form.Button3, Qt::LeftButton);  // 3040 K
    tools.recordTrialAction()->trigger();
    ui::TrialsWindow* trials = tools.trialsWindow();
    QVERIFY(trials != nullptr && trials->isVisible());
    QTableWidget* table = trials->table();
    QCOMPARE(table->rowCount(), 2);
    const QStringList second{"3040", "953", "4.84", "11.4", "0.0028978", "5.6700 × 10⁻⁸"};
    for (int column = 0; column < second.size(); ++column) {
      QCOMPARE(table->item(1, column)->text(), second[column]);
    }
    tools.setSavePathQuery([&](SaveKind kind, const QString& suggested) {
      return kind == SaveKind::Trials &&
                     suggested.endsWith(QStringLiteral("vareldo-curve-trials.csv"))
                 ? pathIn("trials.csv")
                 : QString();
    });
    trials->saveButton()->click();
    QCOMPARE(contentsOf(pathIn("trials.csv")),
             QByteArray::fromStdString(calc::TrialsCsv(trials->trials())));
    QCOMPARE(contentsOf(pathIn("trials.csv")).count('\n'), 3);
    trials->clearButton()->click();
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(trials->trials().empty());
    QVERIFY(errors_.isEmpty());
  }

  void cancelledSaveWritesNothing() {
    TForm1 form;
    ui::PlotTools& tools = toolsOf(form);
    tools.setSavePathQuery([](SaveKind, const QString&) { return QString(); });
    tools.savePictureAction()->trigger();
    tools.saveValuesAction()->trigger();
    QVERIFY(QDir(folder_.path()).isEmpty());
    QVERIFY(errors_.isEmpty());
  }

  void failedSave_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fullDisk");
    const int picture = static_cast<int>(SaveKind::Picture);
    const int values = static_cast<int>(SaveKind::Values);
    QTest::newRow("picture into a folder that does not exist")
        << picture << "missing/plot.png" << false;
    QTest::newRow("values into a folder that does not exist")
        << values << "missing/values.csv" << false;
    QTest::newRow("picture where a file stands in for the folder")
        << picture << "old/plot.png" << false;
    QTest::newRow("picture over an existing file on a full disk") << picture << "plot.png" << true;
    QTest::newRow("values over an existing file on a full disk") << values << "values.csv" << true;
  }

  // A failed save shows a message naming the file, leaves no partial file and keeps what
  // was there. A full disk is a limit on the size of the files this process may write,
  // which holds for root too.
  void failedSave() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    const QByteArray old("the file that was there");
    QStringList files{QStringLiteral("old")};
    if (fullDisk) {
      files << name;
    }
    for (const QString& existing : files) {
      QFile file(pathIn(existing));
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    TForm1 form;
    ui::PlotTools& tools = toolsOf(form);
    tools.setSavePathQuery([&](SaveKind, const QString&) { return pathIn(name); });
    {
      std::optional<FileSizeLimit> limit;
      if (fullDisk) {
        limit.emplace(static_cast<rlim_t>(old.size()));
      }
      (static_cast<SaveKind>(kind) == SaveKind::Picture ? tools.savePictureAction()
                                                        : tools.saveValuesAction())
          ->trigger();
    }
    QCOMPARE(errors_.size(), 1);
    QVERIFY2(errors_.front().contains(QDir::toNativeSeparators(pathIn(name))),
             qPrintable(errors_.front()));
    QVERIFY(errors_.front().contains(QStringLiteral("unchanged")));
    files.sort();
    QCOMPARE(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             files);
    for (const QString& existing : files) {
      QCOMPARE(contentsOf(pathIn(existing)), old);
    }
  }

  // "Save picture…" and "Save values…" never replace what is not a regular file: a device is
  // written in place with its errors shown, a folder is refused.
  void savingOverWhatIsNoRegularFile_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("deviceMinor");  // of a character device of major 1; 0: a folder
    QTest::addColumn<QString>("error");         // empty: none
    const int picture = static_cast<int>(SaveKind::Picture);
    const int values = static_cast<int>(SaveKind::Values);
    QTest::newRow("values to a full device") << values << 7u << "No space left on device";
    QTest::newRow("picture to a full device") << picture << 7u << "No space left on device";
    QTest::newRow("picture to a null device") << picture << 3u << "";
    QTest::newRow("values to a folder") << values << 0u << "it is a folder";
  }

  void savingOverWhatIsNoRegularFile() {
    QFETCH(int, kind);
    QFETCH(unsigned, deviceMinor);
    QFETCH(QString, error);
    const QString target = pathIn(QStringLiteral("target"));
    const QByteArray node = QFile::encodeName(target);
    if (deviceMinor == 0) {
      QVERIFY(QDir().mkdir(target));
    } else if (::mknod(node.constData(), S_IFCHR | 0666, makedev(1, deviceMinor)) != 0) {
      QSKIP("this machine does not let the test make a device");
    }
    TForm1 form;
    ui::PlotTools& tools = toolsOf(form);
    tools.setSavePathQuery([&](SaveKind, const QString&) { return target; });
    (static_cast<SaveKind>(kind) == SaveKind::Picture ? tools.savePictureAction()
                                                      : tools.saveValuesAction())
        ->trigger();
    if (error.isEmpty()) {
      QCOMPARE(errors_, QStringList());
    } else {
      QCOMPARE(errors_.size(), 1);
      QVERIFY2(errors_.front().contains(error), qPrintable(errors_.front()));
    }
    struct stat status {};
    QCOMPARE(::lstat(node.constData(), &status), 0);
    QVERIFY(deviceMinor == 0 ? S_ISDIR(status.st_mode) : S_ISCHR(status.st_mode));
    QCOMPARE(QDir(folder_.path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{"target"});
  }

  void copyPutsThePictureAsSeenOnTheClipboard() {
    TForm1 form;
    ui::PlotTools& tools = toolsOf(form);
    tools.keepAction()->trigger();
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    tools.copyAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888),
             tools.pictureAsSeen());
  }

  void contextMenuOnThePlot() {
    TForm1 form;
    showWindow(form);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 200),
                            form.Image1->mapToGlobal(QPoint(300, 200)));
    QCoreApplication::sendEvent(form.Image1, &event);
    QMenu* menu = toolsOf(form).contextMenu();
    QTRY_VERIFY(menu->isVisible());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      texts << QString(action->text()).remove(QLatin1Char('&'));
    }
    QCOMPARE(texts,
             (QStringList{"Keep this curve", "Clear kept curves", "", "Copy picture",
                          "Save picture…", "Save values…", "", "Open lesson…", "Save lesson…", "",
                          "Record this trial", "Projector view", "", "Explore the curve",
                          "Play the curve", "Band markers", "Logarithmic view"}));
    menu->hide();
  }

  void shortcutsAnywhereInTheWindow() {
    TForm1 form;
    showWindow(form);
    ui::PlotTools& tools = toolsOf(form);
    std::vector<SaveKind> asked;
    tools.setSavePathQuery([&](SaveKind kind, const QString&) {
      asked.push_back(kind);
      return QString();
    });
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(keptTemperatures(tools), std::vector<std::int32_t>{5800});
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(tools.keptCurves().empty());
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(2250, 484));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(asked, (std::vector<SaveKind>{SaveKind::Picture, SaveKind::Values}));
    const QString tip = form.Image1->toolTip();
    for (const char* key : {"Ctrl+K", "Ctrl+Shift+K", "Ctrl+C", "Ctrl+S", "Ctrl+Shift+S"}) {
      QVERIFY2(tip.contains(QLatin1String(key) + QLatin1Char(')')), key);
    }
  }

  void copyInAFieldStillCopiesItsText() {
    TForm1 form;
    showWindow(form);
    form.Edit2->setFocus();
    form.Edit2->selectAll();
    QTest::keyClick(form.Edit2, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("500"));
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
  }
};

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  PlotToolsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "plot_tools_test.moc"
