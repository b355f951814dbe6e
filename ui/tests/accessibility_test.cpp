// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Screen readers: every control that takes the focus or shows a result has an accessible
// name, the result fields say in which unit they show their value, and the colour circle
// tells its colour as text. Each caption labels its field, the axis values read as their
// text, the spin control is a spin button that works, and tooltips teach each quantity.

#include <QAccessible>
#include <QTest>

#include "test_support/qt_warnings.h"
#include "ui/controls.h"
#include "ui/form1.h"

namespace {

// Reads the form through Qt's accessibility interfaces, as a screen reader would, and checks
// names, descriptions, roles, relations, values and actions, then the tooltips. Each test builds
// its own TForm1, so no state passes from one to the next. Functions ending in _data fill a table,
// and Qt Test runs the function of the same name once per row, with widgets looked up by object
// name. The helpers turn interface answers into plain strings and lists; a widget without an
// interface reads as empty text, which fails a check for content instead of crashing.
QString accessibleText(QWidget* widget, QAccessible::Text which) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(which) : QString();
}

// The objects that `widget` stands in the given relation to, by object name.
QStringList related(QWidget* widget, QAccessible::Relation relation) {
  QStringList names;
  for (const auto& [other, kind] :
       QAccessible::queryAccessibleInterface(widget)->relations(relation)) {
    // The kind is a set of flags, so it is tested by bit and not for equality.
    if (kind & relation) {
      names << other->object()->objectName();
    }
  }
  return names;
}

// Controls that take the focus from the keyboard, and those that show a result.
QList<QWidget*> focusableAndResults(TForm1& form) {
  // Listed by hand because a result has to be covered even where Tab does not reach it.
  const QList<QWidget*> results = {form.Edit1,  form.Edit2,  form.Edit3,  form.Edit4,
                                   form.Label1, form.Label2, form.Shape8, form.Image1};
  QList<QWidget*> widgets;
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    // The Tab bit is also part of the strong and wheel focus policies, so the mask finds those
    // widgets as well.
    if ((widget->focusPolicy() & Qt::TabFocus) != 0 || results.contains(widget)) {
      widgets << widget;
    }
  }
  return widgets;
}

}  // namespace

// Qt Test finds the tests as private slots: a new one is run just by being declared here, and a
// slot ending in _data serves as the table of its namesake.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before each test function and again before each row of its table, so this
  // setup holds for every case.
  void init() { test::failOnQtWarnings(); }

  void everyFocusableControlAndResultHasAName() {
    TForm1 form;
    const QList<QWidget*> results = {form.Edit1,  form.Edit2,  form.Edit3,  form.Edit4,
                                     form.Label1, form.Label2, form.Shape8, form.Image1};
    for (QWidget* widget : form.findChildren<QWidget*>()) {
      const bool takesFocus = (widget->focusPolicy() & Qt::TabFocus) != 0;
      if (takesFocus || results.contains(widget)) {
        // A name made of blanks counts as missing. The check ends the test at the first widget
        // that fails, and the message tells which one.
        QVERIFY2(!accessibleText(widget, QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(widget->objectName() + " has no accessible name"));
      }
    }
  }

  void resultFieldsNameTheirUnit_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("unit");
    QTest::newRow("temperature") << "Edit1"
                                 << "kelvin";
    QTest::newRow("wavelength of the maximum") << "Edit2"
                                               << "nanometres";
    QTest::newRow("total power") << "Edit3"
                                 << "megawatts per square metre";
    QTest::newRow("visible share") << "Edit4"
                                   << "percent";
  }

  void resultFieldsNameTheirUnit() {
    QFETCH(QString, field);
    QFETCH(QString, unit);
    TForm1 form;
    auto* widget = form.findChild<QWidget*>(field);
    // A row that names an object the form doesn't have fails here, not as a puzzling empty
    // description below.
    QVERIFY(widget != nullptr);
    // The description may say more than the unit; only the unit's word has to be in it.
    QVERIFY(accessibleText(widget, QAccessible::Description).contains(unit));
  }

  void roles_data() {
    QTest::addColumn<QString>("control");
    // The role is kept as an int, and QFETCH has to name exactly the column's type, so roles()
    // converts the widget's role to int before comparing.
    QTest::addColumn<int>("role");
    QTest::newRow("spin control") << "UpDown1" << int{QAccessible::SpinBox};
    QTest::newRow("temperature field") << "Edit1" << int{QAccessible::EditableText};
    QTest::newRow("preset") << "Button3" << int{QAccessible::Button};
    QTest::newRow("step size") << "RadioButton1" << int{QAccessible::RadioButton};
    QTest::newRow("axis value") << "Label1" << int{QAccessible::StaticText};
    QTest::newRow("caption") << "Label14" << int{QAccessible::StaticText};
  }

  void roles() {
    QFETCH(QString, control);
    QFETCH(int, role);
    TForm1 form;
    auto* widget = form.findChild<QWidget*>(control);
    QCOMPARE(int{QAccessible::queryAccessibleInterface(widget)->role()}, role);
  }

  void spinButtonTellsItsValueAndRange() {
    TForm1 form;
    // The same interface is read again after each change below, so it has to report the control's
    // present state, not the one it was fetched in.
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(form.UpDown1);
    QAccessibleValueInterface* value = spin->valueInterface();
    QVERIFY(value != nullptr);
    // A new form stands at 5800 K with a step of 100 K; the checks after the click and the radio
    // button start from there.
    QCOMPARE(value->currentValue().toInt(), 5800);
    QCOMPARE(value->minimumValue().toInt(), 1000);
    QCOMPARE(value->maximumValue().toInt(), 30000);
    QCOMPARE(value->minimumStepSize().toInt(), 100);
    QCOMPARE(spin->text(QAccessible::Value), QStringLiteral("5800"));
    QCOMPARE(spin->text(QAccessible::Name), QStringLiteral("Temperature"));
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    QCOMPARE(value->currentValue().toInt(), 13000);
    // Choosing another step size has to reach the interface at once, without the temperature being
    // changed first.
    form.RadioButton5->setChecked(true);
    QCOMPARE(value->minimumStepSize().toInt(), 1000);
  }

  void spinButtonActionsStep_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    QTest::newRow("increase") << 5800 << QAccessibleActionInterface::increaseAction() << "5900";
    QTest::newRow("decrease") << 5800 << QAccessibleActionInterface::decreaseAction() << "5700";
    // 29950 + 100 would be 30050, past the range, so the step has to end at 30000 instead of being
    // refused.
    QTest::newRow("increase stops at the maximum")
        << 29950 << QAccessibleActionInterface::increaseAction() << "30000";
    // The position is already the lowest, so nothing may be written to the field and the
    // placeholder set by the test stays.
    QTest::newRow("decrease at the minimum changes nothing")
        << 1000 << QAccessibleActionInterface::decreaseAction() << "untouched";
  }

  // The actions run the arrow's handler: the field shows the new temperature.
  void spinButtonActionsStep() {
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    TForm1 form;
    form.UpDown1->setPosition(start);
    // Set after the position, so that whatever the field shows at the end was written by the
    // action and not by setPosition.
    form.Edit1->setText(QStringLiteral("untouched"));
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(form.UpDown1)->actionInterface();
    QVERIFY(actions != nullptr);
    // The action must be announced as well as work, since assistive technology offers the user the
    // names in this list.
    QVERIFY(actions->actionNames().contains(action));
    actions->doAction(action);
    QCOMPARE(form.Edit1->text(), expected);
  }

  void captionsLabelTheirFields_data() {
    // Two captions may share a field: a caption broken over two lines is two labels, and each has
    // to lead to the same Edit2 or Edit4.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");
    QTest::newRow("temperature") << "Label6"
                                 << "Edit1";
    QTest::newRow("wavelength, first line") << "Label9"
                                            << "Edit2";
    QTest::newRow("of the maximum, second line") << "Label10"
                                                 << "Edit2";
    QTest::newRow("total radiated power") << "Label14"
                                          << "Edit3";
    QTest::newRow("in the visible part") << "Label13"
                                         << "Edit4";
    QTest::newRow("of the spectrum") << "Label17"
                                     << "Edit4";
    QTest::newRow("overall color") << "Label12"
                                   << "Shape8";
  }

  void captionsLabelTheirFields() {
    QFETCH(QString, caption);
    QFETCH(QString, field);
    TForm1 form;
    auto* label = form.findChild<ui::Label*>(caption);
    auto* named = form.findChild<QWidget*>(field);
    // The link is checked from both ends: from the field to its caption, then from the caption to
    // its field.
    QVERIFY(related(named, QAccessible::Label).contains(caption));
    QVERIFY(related(label, QAccessible::Labelled).contains(field));
    QCOMPARE(accessibleText(label, QAccessible::Name), label->text());
  }

  void axisValuesReadAsTheirText() {
    TForm1 form;
    QTest::mouseClick(form.Button4, Qt::LeftButton);  // 13000 K, scaled automatically
    QCOMPARE(accessibleText(form.Label1, QAccessible::Name), form.Label1->text());
    QCOMPARE(accessibleText(form.Label2, QAccessible::Name), form.Label2->text());
    // The comparisons above would also hold for a label still at 1.00000; this one makes sure that
    // the preset has given it another value.
    QVERIFY(form.Label1->text() != QStringLiteral("1.00000"));
    QVERIFY(accessibleText(form.Label1, QAccessible::Description).contains("top tick"));
  }

  void everyFocusableControlAndResultHasATooltip() {
    TForm1 form;
    for (QWidget* widget : focusableAndResults(form)) {
      QVERIFY2(!widget->toolTip().trimmed().isEmpty(),
               qPrintable(widget->objectName() + " has no tooltip"));
    }
    // The list above holds UpDown1 only if Tab reaches it, so its tooltip is checked by itself.
    QVERIFY(!form.UpDown1->toolTip().isEmpty());
  }

  void tooltipsTeach_data() {
    QTest::addColumn<QString>("control");
    // Each phrase has to stand in the tooltip letter for letter, capitals included, so rewording a
    // tooltip may mean changing its row here.
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("temperature: unit, range and keys")
        << "Edit1" << QStringList{"kelvin", "1000 K", "30000 K", "Page Up"};
    QTest::newRow("peak: unit and Wien's law") << "Edit2" << QStringList{"nanometres", "Wien"};
    QTest::newRow("power: unit and the Stefan–Boltzmann law")
        << "Edit3" << QStringList{"MW/m²", "Stefan–Boltzmann", "temperature⁴"};
    QTest::newRow("visible share: the band and the unit")
        << "Edit4" << QStringList{"380 nm", "750 nm", "percent"};
    QTest::newRow("colour: why it is an estimate") << "Shape8" << QStringList{"estimate"};
    QTest::newRow("automatic scaling") << "RadioButton3" << QStringList{"Automatic", "maximum"};
    QTest::newRow("fixed scaling") << "RadioButton4" << QStringList{"Fixed", "5800 K"};
    QTest::newRow("a preset names its body") << "Button3" << QStringList{"3040 K", "red dwarf"};
  }

  void tooltipsTeach() {
    QFETCH(QString, control);
    QFETCH(QStringList, phrases);
    TForm1 form;
    const QString tip = form.findChild<QWidget*>(control)->toolTip();
    for (const QString& phrase : phrases) {
      // The message quotes the whole tooltip, so that a failure shows what it says instead.
      QVERIFY2(tip.contains(phrase), qPrintable(control + ": no '" + phrase + "' in " + tip));
    }
  }

  void colourCircleTellsItsColour() {
    TForm1 form;
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    // Both notations have to give the same colour: 255 is FF, 179 is B3 (11 · 16 + 3) and 109 is
    // 6D (6 · 16 + 13).
    QCOMPARE(accessibleText(form.Shape8, QAccessible::Description),
             QStringLiteral("Red 255, green 179, blue 109 (#FFB36D)"));
  }
};

// Supplies main with the application object that has to exist before any widget. The include after
// it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
