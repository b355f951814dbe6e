// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The spin control: steps by exactly the increment, stops at its bounds, notifies only the
// user's steps that moved it, and repeats a held arrow by the same step.

#include "ui/up_down.h"

#include <QSignalSpy>
#include <QStyle>
#include <QtTest>
#include <cstdint>
#include <type_traits>

#include "test_support/qt_warnings.h"

using ui::UpDown;

// Sends synthetic mouse events to a live spin control and compares where its position ends up with
// the `clicked` signals it sent. Each test function, and each data row, starts from a fresh
// control with the range 1000 to 30000 under a shown host widget. The table-driven functions take
// their rows from the function of the same name ending in `_data`; the held-arrow ones depend on
// real repeat timers, so they wait for a result under a long time limit. The button enum is
// declared as a metatype first because data columns and signal arguments carry it in a QVariant.
Q_DECLARE_METATYPE(UpDown::Button)

namespace {

// Both bounds fit the signed 16-bit type of the position. The data rows spell them out as 1000 and
// 30000, so a change here has to be carried into those rows.
constexpr std::int16_t kMin = 1000;
constexpr std::int16_t kMax = 30000;

// Asks the control itself where the arrow is, so these clicks follow a changed arrow layout;
// arrowHalves() pins the split with fixed coordinates instead.
QPoint centreOf(const UpDown& control, UpDown::Button button) {
  return control.arrowRect(button).center();
}

}  // namespace

class UpDownTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    test::failOnQtWarnings();
    host_ = new QWidget;
    control_ = new UpDown(host_);
    control_->setGeometry(120, 16, 25, 49);
    control_->setRange(kMin, kMax);
    host_->show();
    // If the window is not exposed in time, init() fails and Qt Test does not run the test
    // function.
    QVERIFY(QTest::qWaitForWindowExposed(host_));
  }
  // The host owns control_ as its child, so this one delete frees both.
  void cleanup() { delete host_; }

  void clickSteps_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("increment");
    QTest::addColumn<UpDown::Button>("arrow");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("notified");

    QTest::newRow("up arrow adds the increment")
        << 5800 << 100 << UpDown::Button::Next << 5900 << true;
    QTest::newRow("down arrow subtracts it") << 5800 << 100 << UpDown::Button::Prev << 5700 << true;
    QTest::newRow("step of 1000 from 5800") << 5800 << 1000 << UpDown::Button::Next << 6800 << true;
    QTest::newRow("step of 10") << 3040 << 10 << UpDown::Button::Prev << 3030 << true;
    QTest::newRow("up at the maximum: no change, no event")
        << 30000 << 100 << UpDown::Button::Next << 30000 << false;
    QTest::newRow("down at the minimum: no change, no event")
        << 1000 << 100 << UpDown::Button::Prev << 1000 << false;
    // A cut-off step still counts as a move: 29950 + 100 = 30050 is held at 30000, which is 50
    // further than before, so one signal is due. The two rows that start on a bound expect none.
    QTest::newRow("up past the maximum stops at it, no wrap-around")
        << 29950 << 100 << UpDown::Button::Next << 30000 << true;
    QTest::newRow("down past the minimum stops at it, no wrap-around")
        << 1050 << 1000 << UpDown::Button::Prev << 1000 << true;
    QTest::newRow("down from the maximum") << 30000 << 10 << UpDown::Button::Prev << 29990 << true;
    QTest::newRow("up from the minimum") << 1000 << 1000 << UpDown::Button::Next << 2000 << true;
  }

  void clickSteps() {
    QFETCH(int, start);
    QFETCH(int, increment);
    QFETCH(UpDown::Button, arrow);
    QFETCH(int, expected);
    QFETCH(bool, notified);

    control_->setPosition(start);
    control_->setIncrement(increment);
    QList<int> positionsSeen;
    // Reads the position while the signal is being delivered; a read after the click could not
    // tell whether the value was stored before or after notifying.
    connect(control_, &UpDown::clicked, this,
            [&positionsSeen, this] { positionsSeen.append(control_->position()); });
    QSignalSpy spy(control_, &UpDown::clicked);

    QTest::mouseClick(control_, Qt::LeftButton, {}, centreOf(*control_, arrow));

    QCOMPARE(int{control_->position()}, expected);
    QCOMPARE(spy.count(), notified ? 1 : 0);
    if (notified) {
      // A wrong count has already left the function, so entry 0 exists here.
      QCOMPARE(spy.at(0).at(0).value<UpDown::Button>(), arrow);
      QCOMPARE(positionsSeen, QList<int>{expected});  // already in place when notified
    }
  }

  void arrowHalves_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<UpDown::Button>("arrow");
    QTest::newRow("top row is the up arrow") << 0 << UpDown::Button::Next;
    // The control is 49 rows high and splits at 49 / 2 = 24 in whole numbers: rows 0 to 23 step
    // up, rows 24 to 48 step down.
    QTest::newRow("last row of the upper half") << 23 << UpDown::Button::Next;
    QTest::newRow("first row of the lower half") << 24 << UpDown::Button::Prev;
    QTest::newRow("bottom row is the down arrow") << 48 << UpDown::Button::Prev;
  }

  void arrowHalves() {
    QFETCH(int, y);
    QFETCH(UpDown::Button, arrow);
    control_->setPosition(5800);
    control_->setIncrement(100);
    QTest::mouseClick(control_, Qt::LeftButton, {}, QPoint(12, y));
    QCOMPARE(int{control_->position()}, arrow == UpDown::Button::Next ? 5900 : 5700);
  }

  void programSetsPositionSilently_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside the range") << 13000 << 13000;
    QTest::newRow("the value it already has") << 5800 << 5800;
    QTest::newRow("above the maximum is held at it") << 31000 << 30000;
    QTest::newRow("below the minimum is held at it") << 500 << 1000;
  }

  void programSetsPositionSilently() {
    QFETCH(int, value);
    QFETCH(int, expected);
    control_->setPosition(5800);
    // Created after the starting position is set, so it can count only signals from the call under
    // test.
    QSignalSpy spy(control_, &UpDown::clicked);
    control_->setPosition(value);
    QCOMPARE(int{control_->position()}, expected);
    QCOMPARE(spy.count(), 0);
  }

  void positionReadsBackAsSigned16Bit() {
    static_assert(std::is_same_v<decltype(control_->position()), std::int16_t>);
    control_->setPosition(kMax);
    QCOMPARE(control_->position(), std::int16_t{30000});
    // Reads by name through the meta-object; a missing property would give an invalid QVariant,
    // whose toInt() is 0.
    QCOMPARE(control_->property("Position").toInt(), 30000);
  }

  void newIncrementAppliesToTheNextStepWithoutMoving() {
    control_->setPosition(5800);
    control_->setIncrement(100);
    control_->setIncrement(1000);
    QCOMPARE(int{control_->position()}, 5800);
    QVERIFY(control_->step(UpDown::Button::Next));
    QCOMPARE(int{control_->position()}, 6800);
  }

  void heldArrowRepeatsByExactlyTheIncrement() {
    control_->setPosition(5800);
    control_->setIncrement(100);
    QList<int> positionsSeen;
    connect(control_, &UpDown::clicked, this,
            [&positionsSeen, this] { positionsSeen.append(control_->position()); });

    QTest::mousePress(control_, Qt::LeftButton, {}, centreOf(*control_, UpDown::Button::Next));
    // Six signals are the press's own step and five repeats. More may arrive before the wait ends,
    // so the loop below checks however many there are.
    QTRY_VERIFY_WITH_TIMEOUT(positionsSeen.size() >= 6, 20000);
    QTest::mouseRelease(control_, Qt::LeftButton, {}, centreOf(*control_, UpDown::Button::Next));

    for (qsizetype i = 0; i < positionsSeen.size(); ++i) {
      QCOMPARE(positionsSeen.at(i), 5800 + 100 * static_cast<int>(i + 1));
    }
    const qsizetype stepsWhileHeld = positionsSeen.size();
    // Waits three times the delay before a first repeat, long enough for a timer that outlived the
    // release to show itself.
    QTest::qWait(3 * style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold));
    QCOMPARE(positionsSeen.size(), stepsWhileHeld);  // the release ends the repeat
  }

  void heldArrowStopsAtTheBound() {
    control_->setPosition(29700);
    control_->setIncrement(100);
    QSignalSpy spy(control_, &UpDown::clicked);

    QTest::mousePress(control_, Qt::LeftButton, {}, centreOf(*control_, UpDown::Button::Next));
    QTRY_COMPARE_WITH_TIMEOUT(control_->position(), kMax, 20000);
    // Keeps the arrow pressed for four more repeat periods at the bound, so a signal sent without
    // a move would be counted.
    QTest::qWait(4 * style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate));
    QTest::mouseRelease(control_, Qt::LeftButton, {}, centreOf(*control_, UpDown::Button::Next));

    QCOMPARE(spy.count(), 3);  // 29800, 29900, 30000, then nothing more while held
  }

  void heldArrowPausesWhileTheCursorIsOffIt() {
    control_->setPosition(5800);
    control_->setIncrement(10);
    QSignalSpy spy(control_, &UpDown::clicked);

    QTest::mousePress(control_, Qt::LeftButton, {}, centreOf(*control_, UpDown::Button::Prev));
    // The button stays down while the cursor moves to the other arrow, which must neither step up
    // nor let the downward repeat go on.
    QTest::mouseMove(control_, centreOf(*control_, UpDown::Button::Next));
    QTest::qWait(3 * style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold));
    QCOMPARE(spy.count(), 1);  // only the press itself
    QTest::mouseMove(control_, centreOf(*control_, UpDown::Button::Prev));
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 2, 20000);
    QTest::mouseRelease(control_, Qt::LeftButton, {}, centreOf(*control_, UpDown::Button::Prev));
    // The press alone gives 5790, so a lower value proves that repeating resumed in the original
    // direction.
    QVERIFY(control_->position() < 5790);
  }

  void takesNoKeyboardFocus() { QCOMPARE(control_->focusPolicy(), Qt::NoFocus); }

 private:
  QStyle* style() const { return control_->style(); }

  QWidget* host_ = nullptr;
  UpDown* control_ = nullptr;
};

QTEST_MAIN(UpDownTest)
#include "up_down_test.moc"
