// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on screens smaller than its layout (run on an offscreen screen configured as a
// school laptop's 1366 × 768 or a netbook's 1024 × 600): the restored window fits the screen,
// every control can be reached with the keyboard and scrolls into view when it takes the
// focus, and the start shows the layout from its top-left corner as before.

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "test_support/qt_warnings.h"
#include "ui/form1.h"
#include "ui/navigation.h"

namespace {

// Whether `widget` lies wholly inside the visible part of the window's scrolled client area.
bool inView(const TForm1& form, const QWidget* widget) {
  const QWidget* viewport = form.formScroller()->viewport();
  const QRect shown(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
  return viewport->rect().contains(shown);
}

}  // namespace

class SmallScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { test::failOnQtWarnings(); }

  void initTestCase() {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(screen.width() < 1155 + 300 && screen.height() < TForm1::kClientSize.height() + 100,
             "run on a configured small screen");
  }

  void fitWithin_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("expected");
    const QRect laptop(0, 0, 1366, 768);
    QTest::newRow("fits: unchanged")
        << QRect(11, 20, 800, 600) << laptop << QRect(11, 20, 800, 600);
    QTest::newRow("too tall: shrinks and moves up to the top")
        << QRect(11, 287, 1155, 1398) << laptop << QRect(11, 0, 1155, 768);
    QTest::newRow("too wide and too tall: the whole area")
        << QRect(11, 287, 1155, 1398) << QRect(0, 0, 1024, 600) << QRect(0, 0, 1024, 600);
    QTest::newRow("hanging off the bottom right: moved back in")
        << QRect(1000, 500, 600, 400) << laptop << QRect(766, 368, 600, 400);
    QTest::newRow("area below a panel, on a second screen")
        << QRect(11, 287, 1155, 1398) << QRect(1366, 32, 1920, 1048) << QRect(1366, 32, 1155, 1048);
  }

  void fitWithin() {
    QFETCH(QRect, wanted);
    QFETCH(QRect, area);
    QFETCH(QRect, expected);
    QCOMPARE(ui::fitWithin(wanted, area), expected);
  }

  void restoredWindowFitsTheScreen() {
    TForm1 form;
    // Let the window system learn the laid-out bounds as the normal ones, as a desktop's
    // window manager does, then maximise and restore.
    form.setWindowState(Qt::WindowNoState);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showMaximized();
    QTRY_VERIFY(form.isMaximized());
    form.showNormal();
    const QRect available = form.screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3×%4")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())));
    QVERIFY(!form.isMaximized());
  }

  // The focus that comes with the first activation scrolls nothing: the window starts at
  // the layout's top-left corner as it always did.
  void startShowsTheTopLeftCorner() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.Button1);
    QCOMPARE(form.formScroller()->horizontalScrollBar()->value(), 0);
    QCOMPARE(form.formScroller()->verticalScrollBar()->value(), 0);
  }

  // Tab visits every control and each one it reaches is scrolled into view.
  void tabScrollsEveryControlIntoView() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.Button1);
    QStringList visited;
    for (int i = 0; i < 14; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      visited << focus->objectName();
      QVERIFY2(inView(form, focus), qPrintable(focus->objectName() + " is out of view"));
    }
    for (const char* name : {"RadioButton2", "Edit1", "RadioButton3", "Button1", "Button7", "Edit2",
                             "Edit3", "Edit4", "Button5", "Button2"}) {
      QVERIFY2(visited.contains(QLatin1String(name)), name);
    }
  }

  // "Info" opens the information panel at its top, its title in view, wherever the window was
  // scrolled; the keys and the wheel then scroll it.
  void informationPanelOpensAtItsTopAndScrolls_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("clicked") << false;
    QTest::newRow("by the keyboard") << true;
  }

  void informationPanelOpensAtItsTopAndScrolls() {
    QFETCH(bool, byKeyboard);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QScrollBar* down = form.formScroller()->verticalScrollBar();
    if (down->maximum() == 0) {
      QSKIP("the information panel fits this screen's height");
    }
    down->setValue(down->maximum());  // as after a Tab to the controls at the bottom
    if (byKeyboard) {
      form.Button5->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(form.Button5, Qt::Key_Space);
    } else {
      QTest::mouseClick(form.Button5, Qt::LeftButton);
    }
    QVERIFY(form.Panel6->isVisible());
    QCOMPARE(down->value(), 0);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(down->value(), down->maximum());
    QTest::keyClick(focus, Qt::Key_PageUp);
    QVERIFY(down->value() < down->maximum());
    QTest::keyClick(focus, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(down->value(), 0);
    QTest::keyClick(focus, Qt::Key_PageDown);
    QVERIFY(down->value() > 0);
    QTest::keyClick(focus, Qt::Key_Up);
    QTest::keyClick(focus, Qt::Key_Home);
    QCOMPARE(down->value(), 0);
    QTest::keyClick(focus, Qt::Key_Down);
    QVERIFY(down->value() > 0);
    const QPointF at(form.Image4->rect().center());
    QWheelEvent wheel(at, form.Image4->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.formScroller()->viewport(), &wheel);
    QCOMPARE(down->value(), 0);
  }

  // A focus moved by the program on the user's behalf, as "close" does, scrolls too.
  void focusReturnedAfterCloseIsInView() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Button2->setFocus(Qt::TabFocusReason);  // END, at the right edge of the plot area
    QTest::mouseClick(form.Button5, Qt::LeftButton);
    form.formScroller()->horizontalScrollBar()->setValue(0);
    form.formScroller()->verticalScrollBar()->setValue(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
    QVERIFY(inView(form, form.Button2));
  }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
