// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Exploring and measuring the curve in the running window under the offscreen platform: the
// keyboard's cursor and what assistive technology hears of it, the band markers and their
// values, the logarithmic view, and the sounds where no sound device is found.

#include "ui/plot_view/curve_explorer.h"

#include <QAccessible>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "calc/calculator.h"
#include "calc/kept_curves.h"
#include "calc/plot_geometry.h"
#include "test_support/qt_warnings.h"
#include "test_support/window_driver.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/plot_view/plot_tools.h"

namespace {

const QColor kCurveColour(255, 255, 0);
const QColor kGrey(138, 138, 138);

ui::CurveExplorer& explorerOf(const TForm1& form) { return form.plotTools().explorer(); }

void showWindow(TForm1& form) {
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
}

// What assistive technology reads of a widget: its name, value and description.
QString described(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           int times = 1) {
  for (int i = 0; i < times; ++i) {
    QTest::keyClick(widget, key, modifiers);
  }
}

}  // namespace

class CurveExplorerTest : public QObject {
  Q_OBJECT

 private:
  QStringList errors_;

 private slots:
  void init() {
    test::failOnQtWarnings();
    test::collectReportedErrors(errors_);
  }

  // F7 puts the cursor on the maximum; each move is told with the landmarks it reaches, and
  // Escape gives the focus back.
  void cursorTellsPositionsAndLandmarks() {
    TForm1 form;
    showWindow(form);
    QWidget* before = QApplication::focusWidget();
    QTest::keyClick(&form, Qt::Key_F7);
    ui::WavelengthMarker* cursor = explorerOf(form).cursor();
    QVERIFY(cursor->isVisible());
    QCOMPARE(QApplication::focusWidget(), cursor);
    QCOMPARE(cursor->value(), 500);
    QCOMPARE(described(cursor),
             QStringLiteral("500 nm, 8.43 × 10⁴ W per square metre per nanometre, 100 % of the "
                            "maximum; here: the maximum"));
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(cursor);
    QCOMPARE(slider->role(), QAccessible::Slider);
    QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Cursor on the curve"));
    QCOMPARE(slider->valueInterface()->currentValue().toInt(), 500);
    press(cursor, Qt::Key_Left);
    QCOMPARE(cursor->value(), 499);
    QVERIFY(!described(cursor).contains(QStringLiteral("here")));
    press(cursor, Qt::Key_Left, Qt::ShiftModifier, 12);  // 10 nm each, past 380 nm
    QCOMPARE(cursor->value(), 379);
    QVERIFY(described(cursor).endsWith(QStringLiteral("; here: the start of the visible band")));
    press(cursor, Qt::Key_Right, Qt::ControlModifier, 4);  // 100 nm each, past 500 and 750 nm
    QCOMPARE(cursor->value(), 779);
    QVERIFY(described(cursor).endsWith(QStringLiteral("; here: the end of the visible band")));
    QCOMPARE(toolsReadout(form)->text(),
             QStringLiteral("779 nm\n5.63 × 10⁴ W/(m²·nm)\n66.8 % of the maximum"));
    press(cursor, Qt::Key_End);
    QCOMPARE(cursor->value(), 5000);
    QScrollBar* along = form.ScrollBox1->horizontalScrollBar();
    QCOMPARE(along->value(), along->maximum());
    QVERIFY(toolsReadout(form)->isVisible());
    press(cursor, Qt::Key_Home);
    QCOMPARE(cursor->value(), 10);
    QCOMPARE(along->value(), 0);
    press(cursor, Qt::Key_PageDown, Qt::NoModifier, 2);
    QCOMPARE(cursor->value(), 500);
    press(cursor, Qt::Key_PageUp);
    QCOMPARE(cursor->value(), 380);
    press(cursor, Qt::Key_Escape);
    QVERIFY(!cursor->isVisible());
    QVERIFY(!toolsReadout(form)->isVisible());
    QCOMPARE(QApplication::focusWidget(), before);
    QTest::keyClick(&form, Qt::Key_F7);  // where it was left
    QCOMPARE(cursor->value(), 380);
  }

  // At every preset the band from 380 nm to 750 nm gives the visible share's digits; a marker
  // dragged to a column takes that column's wavelength, and the markers keep their order.
  void bandMarkersMeasureTheBand() {
    TForm1 form;
    showWindow(form);
    QTest::keyClick(&form, Qt::Key_B, Qt::ControlModifier);
    ui::CurveExplorer& explorer = explorerOf(form);
    QVERIFY(explorer.bandStart()->isVisible() && explorer.bandEnd()->isVisible());
    for (QPushButton* preset : {form.Button1, form.Button3, form.Button4, form.Button7}) {
      QTest::mouseClick(preset, Qt::LeftButton);
      const QStringList lines = explorer.bandBox()->text().split(QLatin1Char('\n'));
      QCOMPARE(lines.value(0), QStringLiteral("Band from 380 to 750 nm"));
      QCOMPARE(lines.value(2), form.Edit4->text() + QStringLiteral(" of the total power"));
    }
    QTest::mouseClick(form.Button1, Qt::LeftButton);  // 5800 K
    QCOMPARE(
        explorer.bandBox()->text(),
        QStringLiteral("Band from 380 to 750 nm\n2.819 × 10⁷ W/m²\n43.9 % of the total power"));
    ui::WavelengthMarker* end = explorer.bandEnd();
    const QPoint grip = end->rect().center();
    QTest::mousePress(end, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent drag(QEvent::MouseMove, QPointF(grip + QPoint(225, 0)),
                     QPointF(end->mapToGlobal(grip + QPoint(225, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(end, &drag);
    QTest::mouseRelease(end, Qt::LeftButton, Qt::NoModifier, grip + QPoint(225, 0));
    QCOMPARE(end->value(), int(calc::WavelengthNmAtColumn(calc::ColumnAtWavelengthNm(750) + 225)));
    QVERIFY(explorer.bandBox()->text().startsWith(
        QStringLiteral("Band from 380 to %1 nm\n").arg(end->value())));
    press(end, Qt::Key_Home);
    QCOMPARE(end->value(), 381);
    QVERIFY(described(end).contains(QStringLiteral("Band from 380 to 381 nm")));
    press(end, Qt::Key_Tab);  // the cursor is not shown
    QCOMPARE(QApplication::focusWidget(), explorer.bandStart());
    press(explorer.bandStart(), Qt::Key_End);
    QCOMPARE(explorer.bandStart()->value(), 380);
    QTest::keyClick(&form, Qt::Key_F7);
    for (ui::WavelengthMarker* next :
         {explorer.bandStart(), explorer.bandEnd(), explorer.cursor()}) {
      press(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(&form, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(!explorer.bandBox()->isVisible() && !explorer.bandStart()->isVisible());
  }

  // The logarithmic view draws the curve on its own axis and writes the decades as the axis
  // values; switched off, the window is as before.
  void logarithmicViewRedrawsCurveAndAxis() {
    TForm1 form;
    showWindow(form);
    const QImage linear = form.Image1->picture().copy();
    const QString top = form.Label1->text();
    const QString middle = form.Label2->text();
    QTest::keyClick(&form, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(form.plotTools().logarithmic());
    QCOMPARE(form.Label1->text(), QStringLiteral("1"));
    QCOMPARE(form.Label2->text(), QStringLiteral("0.001"));
    const calc::CurvePointTable expected = calc::PlaceCurve(
        calc::ExitancesOfCurve(5800), calc::PlacementOf(form.calculatorState(), true));
    const QImage picture = form.Image1->picture();
    for (const std::size_t sample :
         {std::size_t{0}, std::size_t{245}, std::size_t{1000}, std::size_t{2400}}) {
      const calc::TPoint point = expected[sample];
      QCOMPARE(picture.pixelColor(point.X, point.Y), kCurveColour);
      QCOMPARE(picture.pixelColor(point.X, std::max(point.Y - 3, 0)),
               point.Y > 3 ? kGrey : kCurveColour);
    }
    QCOMPARE(expected[245].Y, calc::kBaselineRow - 432);     // the maximum, at the top row
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);  // kept in the logarithmic view
    QTest::mouseClick(form.Button4, Qt::LeftButton);         // 13000 K
    QCOMPARE(form.Label1->text(), QStringLiteral("100"));
    calc::KeptCurveSet sun;
    sun.keep(5800);
    QCOMPARE(
        form.plotTools().overlay()->placed().at(0).points,
        calc::PlaceKeptCurves(sun, calc::PlacementOf(form.calculatorState(), true)).at(0).points);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&form, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(form.Label1->text(), top);
    QCOMPARE(form.Label2->text(), middle);
    QCOMPARE(form.Image1->picture(), linear);
  }

  // Without a sound device, the first sound says so once; the rest goes on in silence, and the
  // cursor keeps the focus it had before the message.
  void withoutSoundDeviceSaysSoOnce() {
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
      QSKIP("this machine has a sound device");
    }
    // The message comes in a box of its own, which takes the focus until it is closed.
    static_cast<Application*>(QCoreApplication::instance())
        ->setErrorReporter([this](const QString& message) {
          errors_ << message;
          QMessageBox box(QMessageBox::Warning, QString(), message);
          QTimer::singleShot(0, &box, &QDialog::accept);
          box.exec();
        });
    TForm1 form;
    showWindow(form);
    QTest::keyClick(&form, Qt::Key_F7);  // the cursor's first tone finds no device
    QCOMPARE(errors_, QStringList{ui::CurvePlayer::noDeviceMessage()});
    form.activateWindow();  // as the window manager does once the box has gone
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ui::WavelengthMarker* cursor = explorerOf(form).cursor();
    QTRY_COMPARE(QApplication::focusWidget(), cursor);
    QVERIFY(cursor->isVisible());
    press(cursor, Qt::Key_Right, Qt::NoModifier, 3);
    QTest::keyClick(&form, Qt::Key_F8);
    QCOMPARE(errors_.size(), 1);
    QCOMPARE(cursor->value(), 503);
  }

 private:
  static const ui::ReadoutBox* toolsReadout(const TForm1& form) {
    return form.plotTools().readout();
  }
};

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  CurveExplorerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "curve_explorer_test.moc"
