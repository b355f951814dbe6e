// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The window without a mouse: the temperature from the keyboard and the wheel, Enter on push
// buttons, Escape on the information panel, the radio buttons' tab stops, the focus after
// "close", and the plot scrolled by the vertical wheel.

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "calc/overall_color.h"
#include "test_support/qt_warnings.h"
#include "ui/controls.h"
#include "ui/form1.h"

namespace {

// Marks Edit4 so that a test can tell whether a recalculation ran: every cycle rewrites it.
constexpr const char* kUntouched = "untouched";
constexpr int kNotch = 120;  // [1/8°] one wheel notch

// Turns the wheel over the middle of `widget`. (A sent wheel event is not passed on to the
// parents as one from the window system is; the plot's turns therefore go to the viewport
// that receives them once the picture has passed them on.)
void turnWheel(QWidget* widget, int delta) {
  const QPointF at = QPointF(widget->rect().center());
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

QString focusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QString();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    test::failOnQtWarnings();
    form_ = new TForm1;
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QTRY_COMPARE(QApplication::focusWidget(), form_->Button1);
  }
  void cleanup() { delete form_; }

  // At start "Sun" has the focus but shows no cue, as for a mouse user; the first key shows
  // it, before the key acts. A modifier alone shows nothing.
  void focusCueShowsFromTheFirstKey() {
    const QImage withoutCue = form_->Button1->grab().toImage();
    QVERIFY(!form_->testAttribute(Qt::WA_KeyboardFocusChange));
    QTest::keyPress(form_->Button1, Qt::Key_Shift);
    QTest::keyRelease(form_->Button1, Qt::Key_Shift);
    QCOMPARE(form_->Button1->grab().toImage(), withoutCue);
    QTest::keyPress(form_->Button1, Qt::Key_Space);
    QVERIFY(form_->testAttribute(Qt::WA_KeyboardFocusChange));
    QVERIFY(form_->Button1->grab().toImage() != withoutCue);
    QTest::keyRelease(form_->Button1, Qt::Key_Space);
    QCOMPARE(form_->Edit1->text(), QStringLiteral("5800"));
  }

  // F6 takes the focus to the plot's scroll bar, which is no stop of the Tab order; there the
  // keys move along the plot, and its accessible description gives the wavelengths shown.
  void plotMovesAlongByKeysAfterF6() {
    QScrollArea* plot = form_->ScrollBox1;
    QScrollBar* along = plot->horizontalScrollBar();
    const int visible = plot->viewport()->width();
    const auto shown = [](int first, int last) {
      return QStringLiteral("Wavelengths from %1 nm to %2 nm shown.")
          .arg(qRound(first / 0.45))
          .arg(qRound(last / 0.45));
    };
    QVERIFY(along->accessibleDescription().startsWith(shown(0, visible - 1)));
    QTest::keyClick(form_->Button1, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), along);
    QTest::keyClick(along, Qt::Key_End);
    QCOMPARE(along->value(), along->maximum());
    QVERIFY2(along->accessibleDescription().startsWith(shown(2250 - visible, 2249)),
             qPrintable(along->accessibleDescription()));
    QTest::keyClick(along, Qt::Key_Home);
    QCOMPARE(along->value(), 0);
    QTest::keyClick(along, Qt::Key_Right);
    QCOMPARE(along->value(), TForm1::kPlotScrollStep);
    QVERIFY(along->accessibleDescription().startsWith(
        shown(TForm1::kPlotScrollStep, TForm1::kPlotScrollStep + visible - 1)));
    QTest::keyClick(along, Qt::Key_Left);
    QCOMPARE(along->value(), 0);
    QTest::keyClick(along, Qt::Key_PageDown);
    QCOMPARE(along->value(), along->pageStep());
    QCOMPARE(form_->Edit1->text(), QStringLiteral("5800"));  // the keys moved nothing else
  }

  void temperatureKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("stepButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("Up adds the step") << 5800 << "RadioButton2" << int{Qt::Key_Up} << 5900;
    QTest::newRow("Down subtracts it") << 5800 << "RadioButton2" << int{Qt::Key_Down} << 5700;
    QTest::newRow("step of 10 K") << 3040 << "RadioButton1" << int{Qt::Key_Up} << 3050;
    QTest::newRow("step of 1000 K") << 5800 << "RadioButton5" << int{Qt::Key_Down} << 4800;
    QTest::newRow("Page Up adds 1000 K whatever the step")
        << 5800 << "RadioButton1" << int{Qt::Key_PageUp} << 6800;
    QTest::newRow("Page Down subtracts 1000 K")
        << 3040 << "RadioButton2" << int{Qt::Key_PageDown} << 2040;
    QTest::newRow("Up near the maximum stops at it")
        << 29950 << "RadioButton2" << int{Qt::Key_Up} << 30000;
    QTest::newRow("Page Down near the minimum stops at it")
        << 1500 << "RadioButton2" << int{Qt::Key_PageDown} << 1000;
  }

  // A key on the focused temperature field runs the arrow's handler: the position moves and
  // every output shows the new temperature.
  void temperatureKeys() {
    QFETCH(int, start);
    QFETCH(QString, stepButton);
    QFETCH(int, key);
    QFETCH(int, expected);
    form_->findChild<QRadioButton*>(stepButton)->setChecked(true);
    form_->UpDown1->setPosition(start);
    form_->Edit1->setFocus(Qt::TabFocusReason);
    form_->Edit4->setText(kUntouched);

    QTest::keyClick(form_->Edit1, static_cast<Qt::Key>(key));

    QCOMPARE(int{form_->UpDown1->position()}, expected);
    QCOMPARE(form_->Edit1->text(), QString::number(expected));
    QCOMPARE(form_->Shape8->brushColour(), ui::fromPackedBgr(calc::overallColor(expected)));
    QVERIFY(form_->Edit4->text() != QLatin1String(kUntouched));
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
  }

  void temperatureKeysAtTheBoundsChangeNothing_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::newRow("Up at the maximum") << 30000 << int{Qt::Key_Up};
    QTest::newRow("Page Up at the maximum") << 30000 << int{Qt::Key_PageUp};
    QTest::newRow("Down at the minimum") << 1000 << int{Qt::Key_Down};
    QTest::newRow("Page Down at the minimum") << 1000 << int{Qt::Key_PageDown};
  }

  void temperatureKeysAtTheBoundsChangeNothing() {
    QFETCH(int, start);
    QFETCH(int, key);
    form_->UpDown1->setPosition(start);
    form_->Edit1->setFocus(Qt::TabFocusReason);
    form_->Edit4->setText(kUntouched);
    QTest::keyClick(form_->Edit1, static_cast<Qt::Key>(key));
    QCOMPARE(int{form_->UpDown1->position()}, start);
    QCOMPARE(form_->Edit4->text(), QString(kUntouched));  // no recalculation ran
  }

  // The key runs the very cycle of an arrow click: every output and the curve agree.
  void keyStepEqualsArrowClick() {
    TForm1 clicked;
    QTest::mouseClick(clicked.UpDown1, Qt::LeftButton, {},
                      clicked.UpDown1->arrowRect(ui::UpDown::Button::Prev).center());
    form_->Edit1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->Edit1, Qt::Key_Down);
    QCOMPARE(form_->Edit1->text(), clicked.Edit1->text());
    QCOMPARE(form_->Edit2->text(), clicked.Edit2->text());
    QCOMPARE(form_->Edit3->text(), clicked.Edit3->text());
    QCOMPARE(form_->Edit4->text(), clicked.Edit4->text());
    QCOMPARE(form_->Label1->text(), clicked.Label1->text());
    QCOMPARE(form_->Image1->picture(), clicked.Image1->picture());
  }

  void wheelSteps_data() {
    QTest::addColumn<QString>("over");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("turned away over the field: up one step") << "Edit1" << kNotch << 5900;
    QTest::newRow("turned back over the arrows: down one step") << "UpDown1" << -kNotch << 5700;
    QTest::newRow("two notches at once: two steps") << "UpDown1" << 2 * kNotch << 6000;
    QTest::newRow("half a notch: no step yet") << "Edit1" << kNotch / 2 << 5800;
  }

  void wheelSteps() {
    QFETCH(QString, over);
    QFETCH(int, delta);
    QFETCH(int, expected);
    turnWheel(form_->findChild<QWidget*>(over), delta);
    QCOMPARE(int{form_->UpDown1->position()}, expected);
    QCOMPARE(form_->Edit1->text(), QString::number(expected));
  }

  void wheelAddsUpSmallTurns() {
    for (int i = 0; i < 4; ++i) {
      turnWheel(form_->Edit1, kNotch / 4);
    }
    QCOMPARE(int{form_->UpDown1->position()}, 5900);
  }

  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("preset, Return") << "Button3" << int{Qt::Key_Return};
    QTest::newRow("preset, keypad Enter") << "Button4" << int{Qt::Key_Enter};
    QTest::newRow("Info") << "Button5" << int{Qt::Key_Return};
    QTest::newRow("close") << "Button6" << int{Qt::Key_Return};
    QTest::newRow("END") << "Button2" << int{Qt::Key_Return};
  }

  void enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    auto* pushButton = form_->findChild<QPushButton*>(button);
    form_->Panel6->setVisible(pushButton == form_->Button6);
    pushButton->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(pushButton, &QPushButton::clicked);
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(pushButton, static_cast<Qt::Key>(key), keypad);
    QCOMPARE(clicked.count(), 1);
  }

  void enterPressesTheFocusedButtonWithItsHandler() {
    form_->Button3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->Button3, Qt::Key_Return);
    QCOMPARE(form_->Edit1->text(), QStringLiteral("3040"));
    form_->Button5->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->Button5, Qt::Key_Return);
    QVERIFY(form_->Panel6->isVisible());
  }

  // No button is a default: Enter in a field presses nothing.
  void enterElsewherePressesNoButton() {
    QList<QSignalSpy*> spies;
    for (QPushButton* button : form_->findChildren<QPushButton*>()) {
      spies.append(new QSignalSpy(button, &QPushButton::clicked));
    }
    for (QWidget* field : QList<QWidget*>{form_->Edit4, form_->Edit1, form_->RadioButton2}) {
      field->setFocus(Qt::TabFocusReason);
      QTest::keyClick(field, Qt::Key_Return);
      QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    }
    for (QSignalSpy* spy : spies) {
      QCOMPARE(spy->count(), 0);
    }
    qDeleteAll(spies);
    QVERIFY(form_->isVisible());
    QVERIFY(!form_->Panel6->isVisible());
  }

  void escapeClosesTheInformationPanel_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("focus on Info") << "Button5";
    QTest::newRow("focus on close") << "Button6";
    QTest::newRow("focus on a covered field") << "Edit4";
  }

  void escapeClosesTheInformationPanel() {
    QFETCH(QString, focus);
    QTest::mouseClick(form_->Button5, Qt::LeftButton);
    QVERIFY(form_->Panel6->isVisible());
    form_->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!form_->Panel6->isVisible());
  }

  void escapeWithoutThePanelDoesNothing() {
    form_->Edit2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->Edit2, Qt::Key_Escape);
    QVERIFY(!form_->Panel6->isVisible());
    QCOMPARE(focusName(), QStringLiteral("Edit2"));
    QVERIFY(form_->isVisible());
  }

  void coveredControlsStayReachableByKeyboard() {
    QTest::mouseClick(form_->Button5, Qt::LeftButton);
    form_->Edit1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->Edit1, Qt::Key_Up);
    QVERIFY(form_->Panel6->isVisible());
    QCOMPARE(form_->Edit1->text(), QStringLiteral("5900"));
  }

  // Pressing an unchecked radio button and releasing the mouse off it checks nothing, and the
  // checked button stays its group's one tab stop.
  void radioButtonDraggedOffKeepsTheTabStop() {
    QRadioButton* unchecked = form_->RadioButton1;
    const QPoint outside(unchecked->width() + 40, unchecked->height() / 2);
    QTest::mousePress(unchecked, Qt::LeftButton, {}, unchecked->rect().center());
    QTest::mouseMove(unchecked, outside);
    QTest::mouseRelease(unchecked, Qt::LeftButton, {}, outside);
    QVERIFY(!unchecked->isChecked());
    QVERIFY(form_->RadioButton2->isChecked());
    for (QRadioButton* button : form_->findChildren<QRadioButton*>()) {
      QCOMPARE(bool(button->focusPolicy() & Qt::TabFocus), button->isChecked());
    }

    form_->Edit1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->Edit1, Qt::Key_Backtab);
    QCOMPARE(focusName(), QStringLiteral("RadioButton2"));
    QTest::keyClick(form_->RadioButton2, Qt::Key_Backtab);  // leaves the group backwards
    QVERIFY(focusName() != QStringLiteral("RadioButton1"));
  }

  // A click that completes still checks the button and gives it the focus, as before.
  void radioButtonClickedTakesTheFocus() {
    QTest::mouseClick(form_->RadioButton5, Qt::LeftButton);
    QVERIFY(form_->RadioButton5->isChecked());
    QCOMPARE(focusName(), QStringLiteral("RadioButton5"));
    QVERIFY(form_->RadioButton5->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(form_->RadioButton2->focusPolicy() & Qt::TabFocus));
  }

  void focusAfterClose_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<QString>("after");
    QTest::newRow("back to a preset") << "Button3" << false << "Button3";
    QTest::newRow("back to the share field") << "Edit4" << false << "Edit4";
    QTest::newRow("back to the scaling button, closed by Escape")
        << "RadioButton3" << true << "RadioButton3";
    QTest::newRow("Sun when nothing else had it") << "Button1" << false << "Button1";
  }

  void focusAfterClose() {
    QFETCH(QString, before);
    QFETCH(bool, byEscape);
    QFETCH(QString, after);
    form_->findChild<QWidget*>(before)->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(form_->Button5, Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("Button5"));
    if (byEscape) {
      QTest::keyClick(form_->Button5, Qt::Key_Escape);
    } else {
      QTest::mouseClick(form_->Button6, Qt::LeftButton);
    }
    QVERIFY(!form_->Panel6->isVisible());
    QCOMPARE(focusName(), after);
  }

  // The control that had the focus lost its tab stop while the panel was shown: "Sun".
  void focusAfterCloseFallsBackToSun() {
    form_->RadioButton2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->RadioButton2, Qt::Key_Return);  // nothing: Enter is no radio key
    QTest::mouseClick(form_->Button5, Qt::LeftButton);
    form_->RadioButton1->setChecked(true);
    QTest::mouseClick(form_->Button6, Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("Button1"));
  }

  // A focus the user moved to a covered control while the panel was shown stays there.
  void focusMovedWhileThePanelIsShownStays() {
    QTest::mouseClick(form_->Button5, Qt::LeftButton);
    form_->Edit3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->Edit3, Qt::Key_Escape);
    QCOMPARE(focusName(), QStringLiteral("Edit3"));
  }

  void plotScrollsWithTheVerticalWheel_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("movesRight");
    QTest::addColumn<bool>("moves");
    QTest::newRow("wheel down moves towards the long wavelengths") << 0 << -kNotch << true << true;
    QTest::newRow("wheel up moves back") << 700 << kNotch << false << true;
    QTest::newRow("wheel up at the left end stays") << 0 << kNotch << false << false;
    QTest::newRow("wheel down at the right end stays") << 1384 << -kNotch << true << false;
  }

  void plotScrollsWithTheVerticalWheel() {
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(bool, movesRight);
    QFETCH(bool, moves);
    QScrollBar* across = form_->ScrollBox1->horizontalScrollBar();
    across->setValue(start);
    turnWheel(form_->ScrollBox1->viewport(), delta);
    if (!moves) {
      QCOMPARE(across->value(), start);
    } else {
      QVERIFY(movesRight ? across->value() > start : across->value() < start);
    }
    QCOMPARE(form_->Image1->x(), -across->value());
    QCOMPARE(form_->ScrollBox1->verticalScrollBar()->value(), 0);
  }

 private:
  TForm1* form_ = nullptr;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
