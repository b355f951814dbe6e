// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The running window under the offscreen platform: start state, the spin control's arrows,
// the step sizes, the presets, the scaling switch, the information panel, the fields,
// focus on activation, handlers nested in a recalculation's event pump, a change of the
// regional settings and the error path.

#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <stdexcept>

#include "test_support/qt_warnings.h"
#include "test_support/window_driver.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form1.h"

namespace {

using test::clickArrow;

// Marks Edit4 so that a test can tell whether a recalculation ran: every cycle ends by
// rewriting it.
constexpr const char* kUntouched = "untouched";

// Queues a click instead of delivering it: nothing happens until events are next processed. That
// lets a test have one handler run inside the recalculation of another. The event queue takes
// ownership of the posted events and deletes them.
void postClick(QWidget* widget, const QPoint& at) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The held buttons describe the state after the event, so the left button is down on the press
    // and no longer on the release.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        widget, new QMouseEvent(type, local, global, Qt::LeftButton, held, Qt::NoModifier));
  }
}

// A snapshot of what a window shows after a cycle, for comparing two windows as a whole. The
// defaulted comparison takes in a new member by itself, but outputsOf must fill it.
struct Outputs {
  QString edit1, edit2, edit3, edit4, label1, label2;
  QColor colour;
  QImage picture;
  bool operator==(const Outputs&) const = default;
};

// The values are matched to the members by position. Six of them are strings, so two swapped
// entries would still compile; keep the order of the declaration. The picture is copied deeply, so
// later drawing in the window cannot change the snapshot.
Outputs outputsOf(const TForm1& form) {
  return {form.Edit1->text(),         form.Edit2->text(),           form.Edit3->text(),
          form.Edit4->text(),         form.Label1->text(),          form.Label2->text(),
          form.Shape8->brushColour(), form.Image1->picture().copy()};
}

// A window whose event pump fails once, as a fault inside a recalculation would.
class FailingPumpForm : public TForm1 {
 public:
  // Arms a single failure; the pump clears it again.
  bool failNextPump = false;
  void processPendingEvents() override {
    if (failNextPump) {
      // Cleared before the throw, as nothing after the throw runs; otherwise the next
      // recalculation would fail as well.
      failNextPump = false;
      throw std::runtime_error("The event pump failed.");
    }
    TForm1::processPendingEvents();
  }
};

}  // namespace

// Drives the window with synthetic clicks and keys and reads the results from its controls. Each
// test builds its own form, so what the tests share is the list of reported errors, emptied before
// each run, and the default locale, which the test that changes it sets back. Tests that depend on
// keyboard focus first show the window and wait until it is active. To tell whether a cycle ran, a
// test writes a marker into Edit4 and looks whether it was replaced.
class HandlersTest : public QObject {
  Q_OBJECT

 private:
  // The messages reported since init, in order of arrival.
  QStringList errors_;

 private slots:
  void init() {
    test::failOnQtWarnings();
    errors_.clear();
    // The cast relies on main having created an Application. Reported messages go into the list,
    // where the tests can compare them.
    static_cast<Application*>(QCoreApplication::instance())
        ->setErrorReporter([this](const QString& message) { errors_ << message; });
  }

  void startState() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.Edit1->text(), QStringLiteral("5800"));
    QCOMPARE(form.Edit2->text(), QStringLiteral("500"));
    QCOMPARE(form.Edit3->text(), QStringLiteral("64.16"));
    QCOMPARE(form.Label1->text(), QStringLiteral("1.00000"));
    QCOMPARE(form.Label2->text(), QStringLiteral("0.50000"));
    QCOMPARE(form.Edit4->text(), QStringLiteral("43.9 %"));
    QCOMPARE(form.Shape8->brushColour(), QColor(255, 243, 234));
    // Both can be checked at once because they belong to separate groups: RadioButton3 pairs with
    // RadioButton4 for the scaling, while RadioButton2 is one of the step sizes.
    QVERIFY(form.RadioButton3->isChecked());
    QVERIFY(form.RadioButton2->isChecked());
    QCOMPARE(form.UpDown1->increment(), 100);
    QVERIFY(form.isMaximized());
    // Polled, because the focus may arrive only after the window has become active.
    QTRY_COMPARE(QApplication::focusWidget(), form.Button1);
    QVERIFY(errors_.isEmpty());
  }

  void arrows_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("recalculates");
    const int up = static_cast<int>(ui::UpDown::Button::Next);
    const int down = static_cast<int>(ui::UpDown::Button::Prev);
    QTest::newRow("up one step") << 5800 << up << 5900 << true;
    QTest::newRow("down one step") << 5800 << down << 5700 << true;
    QTest::newRow("up at the maximum changes nothing") << 30000 << up << 30000 << false;
    QTest::newRow("down at the minimum changes nothing") << 1000 << down << 1000 << false;
    // A step of 100 from 29950 would give 30050 and is cut to 30000. The position still moves, so
    // a cycle runs, unlike in the rows that start at a limit.
    QTest::newRow("up near the maximum stops at it") << 29950 << up << 30000 << true;
    QTest::newRow("down near the minimum stops at it") << 1050 << down << 1000 << true;
  }

  void arrows() {
    QFETCH(int, start);
    QFETCH(int, button);
    QFETCH(int, expected);
    QFETCH(bool, recalculates);
    TForm1 form;
    form.UpDown1->setPosition(start);
    // The marker goes in after the position is set, so that only the arrow click can replace it.
    form.Edit4->setText(kUntouched);
    clickArrow(form, static_cast<ui::UpDown::Button>(button));
    QCOMPARE(int{form.UpDown1->position()}, expected);
    QCOMPARE(form.Edit4->text() != kUntouched, recalculates);
    // Edit1 is compared only where a cycle ran to write the new temperature.
    if (recalculates) {
      QCOMPARE(form.Edit1->text(), QString::number(expected));
    }
  }

  // RadioButton5 sets the step to 1000, so 5800 becomes 6800 at the next arrow. RadioButton1 then
  // makes it 10, and one step down gives 6790.
  void stepSizeChangesNothingUntilTheNextArrow() {
    TForm1 form;
    form.Edit4->setText(kUntouched);
    QTest::mouseClick(form.RadioButton5, Qt::LeftButton);
    QVERIFY(form.RadioButton5->isChecked());
    QCOMPARE(form.UpDown1->increment(), 1000);
    QCOMPARE(int{form.UpDown1->position()}, 5800);
    QCOMPARE(form.Edit4->text(), QString(kUntouched));
    clickArrow(form, ui::UpDown::Button::Next);
    QCOMPARE(form.Edit1->text(), QStringLiteral("6800"));
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    clickArrow(form, ui::UpDown::Button::Prev);
    QCOMPARE(form.Edit1->text(), QStringLiteral("6790"));
  }

  void presetKeepsTheStepSize() {
    TForm1 form;
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QCOMPARE(form.Edit1->text(), QStringLiteral("3040"));
    QCOMPARE(form.Shape8->brushColour(), QColor(255, 179, 109));
    // The step of 100 is added to 3040 as it stands; the result is not rounded to a multiple of
    // the step.
    clickArrow(form, ui::UpDown::Button::Next);
    QCOMPARE(form.Edit1->text(), QStringLiteral("3140"));
  }

  void presets_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("share");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Regulus") << "Button4"
                             << "13000"
                             << "28.4 %" << QColor(186, 208, 255);
    QTest::newRow("Sun at the shown temperature still recalculates")
        << "Button1"
        << "5800"
        << "43.9 %" << QColor(255, 243, 234);
    QTest::newRow("Proxima Centauri") << "Button3"
                                      << "3040"
                                      << "11.4 %" << QColor(255, 179, 109);
    QTest::newRow("Light Bulb") << "Button7"
                                << "2500"
                                << "4.8 %" << QColor(255, 159, 71);
  }

  // For the row at 5800 the temperature does not change, so the replaced marker in Edit4 is what
  // proves that a cycle ran. The buttons are found by object name, which the rows must match.
  void presets() {
    QFETCH(QString, button);
    QFETCH(QString, temperature);
    QFETCH(QString, share);
    QFETCH(QColor, colour);
    TForm1 form;
    form.Edit4->setText(kUntouched);
    QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(form.Edit1->text(), temperature);
    QCOMPARE(form.Edit4->text(), share);
    QCOMPARE(form.Shape8->brushColour(), colour);
    QCOMPARE(form.UpDown1->increment(), 100);
  }

  void scalingSwitch() {
    TForm1 form;
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    // This is (13000 / 5800) to the fifth power: the maximum of a black body's curve grows with
    // the fifth power of the temperature, and the axis is relative to 5800 K.
    QCOMPARE(form.Label1->text(), QStringLiteral("56.56880"));
    // Kept to show that the switch changes the axis values but not the total power.
    const QString power = form.Edit3->text();

    form.Edit4->setText(kUntouched);
    QTest::mouseClick(form.RadioButton4, Qt::LeftButton);
    QVERIFY(!form.RadioButton3->isChecked());
    QCOMPARE(form.Label1->text(), QStringLiteral("1.00000"));
    QCOMPARE(form.Label2->text(), QStringLiteral("0.50000"));
    QCOMPARE(form.Edit3->text(), power);
    QCOMPARE(form.Edit4->text(), QStringLiteral("28.4 %"));

    // Clicking the scaling that is already chosen runs no cycle, so the marker must survive.
    form.Edit4->setText(kUntouched);
    QTest::mouseClick(form.RadioButton4, Qt::LeftButton);
    QCOMPARE(form.Edit4->text(), QString(kUntouched));

    // The marker is still in Edit4 here, so the share read below proves that switching back ran a
    // cycle.
    QTest::mouseClick(form.RadioButton3, Qt::LeftButton);
    QCOMPARE(form.Label1->text(), QStringLiteral("56.56880"));
    QCOMPARE(form.Edit4->text(), QStringLiteral("28.4 %"));
  }

  void informationPanel() {
    TForm1 form;
    form.show();
    QTest::mouseClick(form.Button5, Qt::LeftButton);
    QVERIFY(form.Panel6->isVisible());
    // A second press leaves the panel open; the button is not a toggle. click() needs no mouse
    // position, so it also works on a button the panel covers.
    form.Button5->click();
    QVERIFY(form.Panel6->isVisible());
    form.Button3->click();  // covered, yet reachable from the keyboard
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QVERIFY(!form.Panel6->isVisible());
    // The preset chosen behind the open panel took effect, and closing the panel did not undo it.
    QCOMPARE(form.Edit1->text(), QStringLiteral("3040"));
  }

  void onlyTheShareFieldTakesTypedText() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (ui::Edit* field : {form.Edit2, form.Edit3}) {
      const QString before = field->text();
      field->setFocus();
      QTest::keyClicks(field, "12");
      QCOMPARE(field->text(), before);
    }
    form.Edit4->clear();
    form.Edit4->setFocus();
    QTest::keyClicks(form.Edit4, "typed");
    QCOMPARE(form.Edit4->text(), QStringLiteral("typed"));
    // Typed text has no influence on the calculation; the next cycle simply overwrites it.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit4->text(), QStringLiteral("43.9 %"));
  }

  // Typed digits change nothing until Enter; Enter applies a temperature within the range
  // through a cycle, and anything else keeps the temperature and marks the field with the reason;
  // Escape and leaving the field restore the shown temperature.
  void typedTemperature_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("endKey");  // 0: the focus leaves the field
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<QString>("reason");  // empty: not marked
    QTest::newRow("applied, between the arrows' steps")
        << "8765" << int{Qt::Key_Return} << "8765" << 8765 << "";
    // The limits themselves are accepted, 1000 here and 30000 in the next row, while 999 and 30001
    // are refused, so the range includes both ends.
    QTest::newRow("applied from the keypad")
        << "1000" << int{Qt::Key_Enter} << "1000" << 1000 << "";
    QTest::newRow("highest") << "30000" << int{Qt::Key_Return} << "30000" << 30000 << "";
    QTest::newRow("below the range")
        << "999" << int{Qt::Key_Return} << "999" << 5800 << "The lowest temperature is 1000 K.";
    QTest::newRow("above the range") << "30001" << int{Qt::Key_Return} << "30001" << 5800
                                     << "The highest temperature is 30000 K.";
    QTest::newRow("not a whole number")
        << "58.5" << int{Qt::Key_Return} << "58.5" << 5800 << "digits only, from 1000 to 30000";
    // These two rows type a valid temperature and still expect 5800, because only Enter applies an
    // entry.
    QTest::newRow("Escape restores") << "8765" << int{Qt::Key_Escape} << "5800" << 5800 << "";
    QTest::newRow("leaving restores") << "8765" << 0 << "5800" << 5800 << "";
  }

  void typedTemperature() {
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(QString, shown);
    QFETCH(int, temperature);
    QFETCH(QString, reason);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Remembered before typing, so that an applied or abandoned entry can be shown to leave the
    // original tool tip in place.
    const QString toolTip = form.Edit1->toolTip();
    form.Edit1->setFocus(Qt::MouseFocusReason);
    // Typing replaces the shown temperature instead of adding to it: the field ends as 8765, not
    // as 58008765.
    QTest::keyClicks(form.Edit1, typed);
    // Checked before the end key, to show that the digits alone have not moved the position.
    QCOMPARE(form.UpDown1->position(), 5800);
    if (endKey != 0) {
      QTest::keyClick(form.Edit1, Qt::Key(endKey));
    } else {
      form.Button1->setFocus(Qt::TabFocusReason);
    }
    QCOMPARE(form.Edit1->text(), shown);
    QCOMPARE(form.UpDown1->position(), temperature);
    QCOMPARE(form.Edit1->isMarked(), !reason.isEmpty());
    // The field is read-only again after an applied or abandoned entry, but stays open after a
    // refused one, so that the text can be corrected.
    QCOMPARE(form.Edit1->isReadOnly(), reason.isEmpty());
    if (reason.isEmpty()) {
      QCOMPARE(form.Edit1->toolTip(), toolTip);
    } else {
      QVERIFY2(form.Edit1->toolTip().contains(reason), qPrintable(form.Edit1->toolTip()));
      QVERIFY(form.Edit1->toolTip().contains(QStringLiteral("stays at 5800 K")));
      // The reason for a refusal is also given to assistive technology, in the same words as the
      // tool tip.
      QCOMPARE(form.Edit1->accessibleDescription(), form.Edit1->toolTip());
    }
  }

  // After a refused text the arrows step from the temperature that stayed, and the mark goes.
  void arrowAfterARefusedTextStepsFromTheShownTemperature() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Edit1->setFocus(Qt::TabFocusReason);
    // 99 lies below the lowest temperature of 1000, so Return refuses it and marks the field.
    QTest::keyClicks(form.Edit1, QStringLiteral("99"));
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    QVERIFY(form.Edit1->isMarked());
    QTest::keyClick(form.Edit1, Qt::Key_Up);
    // One step of 100 from 5800; a step from the typed 99 would have given 199.
    QCOMPARE(form.Edit1->text(), QStringLiteral("5900"));
    QVERIFY(!form.Edit1->isMarked());
    QVERIFY(form.Edit1->isReadOnly());
  }

  void laterActivationKeepsTheFocus() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The window's own first focus must have arrived before the test moves it to Edit2; coming
    // later, it would take the focus away again.
    QTRY_COMPARE(QApplication::focusWidget(), form.Button1);
    form.Edit2->setFocus();
    // A second window takes the activation away, so that the form is activated a second time. Only
    // the first activation may put the focus on Button1.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Edit2);
  }

  // A preset and an arrow step queued while "Regulus" recalculates run inside its event
  // pump; every output, the share and the curve included, ends with the last temperature.
  void handlersQueuedDuringTheEventPumpWin() {
    TForm1 form;
    form.show();
    postClick(form.Button7, form.Button7->rect().center());
    postClick(form.UpDown1, form.UpDown1->arrowRect(ui::UpDown::Button::Next).center());
    // Starts a cycle for 13000 K, whose event pump delivers the queued clicks: the preset sets
    // 2500, then the arrow adds 100, which gives 2600. The outer cycle resumes after both and must
    // not bring back values for 13000 K.
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    QCOMPARE(form.Edit1->text(), QStringLiteral("2600"));

    // A second window gets the same preset and step without nesting. Equal outputs show that
    // nothing of the interrupted cycle is left, in the picture either.
    TForm1 direct;
    QTest::mouseClick(direct.Button7, Qt::LeftButton);
    clickArrow(direct, ui::UpDown::Button::Next);
    QCOMPARE(outputsOf(form), outputsOf(direct));
    QVERIFY(errors_.isEmpty());
  }

  void regionalDecimalSymbolAppliesAtTheNextCycle() {
    TForm1 form;
    // The default locale is set for the whole process; the change event is then sent by hand, and
    // Edit3 keeps its old decimal point until a preset runs a cycle.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(form.Edit3->text(), QStringLiteral("64.16"));
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    QCOMPARE(form.Edit3->text(), QStringLiteral("1619,00"));
    QCOMPARE(form.Label1->text(), QStringLiteral("56,56880"));
    QCOMPARE(form.Label2->text(), QStringLiteral("28,28440"));
    QCOMPARE(form.Edit4->text(), QStringLiteral("28,4 %"));

    // Set back for the tests that follow, which expect a decimal point. The last preset confirms
    // that the window follows this change too.
    QLocale::setDefault(QLocale::c());
    QCoreApplication::sendEvent(qApp, &change);
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    QCOMPARE(form.Edit3->text(), QStringLiteral("1619.00"));
  }

  // The temperature is written before the event pump and the share after it. A failure in the pump
  // therefore leaves the new 3040 beside the old 43.9 %. The next preset runs a full cycle and
  // brings all fields back into step.
  void errorInAHandlerIsShownAndTheProgramGoesOn() {
    FailingPumpForm form;
    form.failNextPump = true;
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QCOMPARE(errors_, QStringList{QStringLiteral("The event pump failed.")});
    QCOMPARE(form.Edit1->text(), QStringLiteral("3040"));
    QCOMPARE(form.Edit4->text(), QStringLiteral("43.9 %"));  // not yet written: kept
    QTest::mouseClick(form.Button7, Qt::LeftButton);
    QCOMPARE(form.Edit1->text(), QStringLiteral("2500"));
    QCOMPARE(form.Edit4->text(), QStringLiteral("4.8 %"));
  }

  // A damaged plot picture is reported when the window opens; the window still opens, and a
  // preset then reports that the curve cannot be drawn, after writing the other results.
  void damagedPlotPictureIsReportedAndTheWindowGoesOn() {
    TForm1 form(nullptr, {}, plot::RunLengthPicture::of(plot::Bitmap(10, 10)));
    // Already reported by the constructor, before the window is shown.
    QCOMPARE(errors_.size(), 1);
    QVERIFY2(errors_.front().contains(QStringLiteral("10 × 10 pixels instead of 2250 × 484")),
             qPrintable(errors_.front()));
    form.show();
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    QCOMPARE(errors_.size(), 2);
    QVERIFY2(errors_.back().startsWith(QStringLiteral("The curve cannot be drawn")),
             qPrintable(errors_.back()));
    QCOMPARE(form.Edit1->text(), QStringLiteral("13000"));
    QCOMPARE(form.Edit3->text(), QStringLiteral("1619.00"));
  }

  // The exception does not reach the test: the application catches it on the way out of the event,
  // passes its text to the reporter, and sendEvent returns false.
  void errorEscapingAnEventIsShown() {
    struct Throwing : QObject {
      bool event(QEvent*) override { throw std::runtime_error("An event failed."); }
    } receiver;
    QEvent event(QEvent::User);
    QVERIFY(!QCoreApplication::sendEvent(&receiver, &event));
    QCOMPARE(errors_, QStringList{QStringLiteral("An event failed.")});
  }

  void endClosesTheWindow() {
    TForm1 form;
    form.show();
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    // The form lives on the stack, so it can still be asked for its visibility after it has
    // closed.
    QVERIFY(!form.isVisible());
  }
};

// Written out because init needs an Application for its error reporter, and QTEST_MAIN would
// create a plain QApplication. The object must exist before the first widget. The result of qExec
// becomes the exit code, so a failed test makes the program fail.
int main(int argc, char* argv[]) {
  Application application(argc, argv);
  HandlersTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "handlers_test.moc"
