// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The projector view in the running window under the offscreen platform: the whole client area
// scaled to fill the window, its controls working, the readout and the kept curves' labels
// larger, and the window exactly as before once it is left.

#include <QGraphicsView>
#include <QScrollBar>
#include <QTest>

#include "test_support/qt_warnings.h"
#include "test_support/window_driver.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/plot_view/plot_tools.h"

class ProjectorTest : public QObject {
  Q_OBJECT

 private:
  QStringList errors_;

 private slots:
  void init() {
    test::failOnQtWarnings();
    test::collectReportedErrors(errors_);
  }

  void fillsTheWindowAndLeavesItAsItWas() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.windowState() & Qt::WindowMaximized);
    QCoreApplication::processEvents();  // the maximised window laid out
    const Qt::WindowStates state = form.windowState();
    const QImage before = form.grab().toImage();
    form.plotTools().projectorAction()->trigger();
    QVERIFY(form.inProjectorView());
    QTRY_VERIFY(form.windowState() & Qt::WindowFullScreen);
    auto* view = form.findChild<QGraphicsView*>(QStringLiteral("ProjectorView"));
    QVERIFY(view != nullptr);
    QVERIFY(view->renderHints() & QPainter::SmoothPixmapTransform);
    QTRY_COMPARE(view->transform().m11(),
                 std::min(qreal(view->width()) / TForm1::kClientSize.width(),
                          qreal(view->height()) / TForm1::kClientSize.height()));
    QCOMPARE(form.clientArea()->window(), form.clientArea());  // in the view's scene
    form.plotTools().projectorAction()->trigger();
    QVERIFY(!form.inProjectorView());
    QTRY_COMPARE(form.windowState(), state);
    QCOMPARE(form.clientArea()->parentWidget()->parentWidget()->objectName(),
             QStringLiteral("FormScroller"));
    QTRY_COMPARE(form.grab().toImage(), before);
    QVERIFY(errors_.isEmpty());
  }

  // In the projector view the controls still work, and the readout, the band box and the labels
  // are larger.
  void controlsWorkAndTakeAwaysAreLarger() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ui::PlotTools& tools = form.plotTools();
    tools.keepAction()->trigger();
    const int usualLabel = tools.overlay()->labels().front().font.pixelSize();
    const QFont usualReadout = tools.readout()->font();
    tools.bandAction()->trigger();
    const QFont usualBandBox = tools.explorer().bandBox()->font();
    form.setProjectorView(true);
    QVERIFY(tools.projectorAction()->isChecked());
    QTest::mouseClick(form.Button4, Qt::LeftButton);  // Regulus
    QCOMPARE(form.Edit1->text(), QStringLiteral("13000"));
    QCOMPARE(tools.overlay()->labels().front().font.pixelSize(), qRound(usualLabel * 1.5));
    QVERIFY(QFontInfo(tools.readout()->font()).pixelSize() > QFontInfo(usualReadout).pixelSize());
    QCOMPARE(tools.explorer().bandBox()->font(), tools.readout()->font());
    form.setProjectorView(false);
    QCOMPARE(tools.overlay()->labels().front().font.pixelSize(), usualLabel);
    QCOMPARE(tools.readout()->font(), usualReadout);
    QCOMPARE(tools.explorer().bandBox()->font(), usualBandBox);
  }
};

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  ProjectorTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "projector_test.moc"
