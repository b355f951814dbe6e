// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Screen readers: every control that takes the focus or shows a result has an accessible
// name, the result fields say in which unit they show their value, and the colour circle
// tells its colour as text.

#include <QAccessible>
#include <QTest>

#include "ui/form1.h"

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text which) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(which) : QString();
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFocusableControlAndResultHasAName() {
    TForm1 form;
    const QList<QWidget*> results = {form.Edit1,  form.Edit2,  form.Edit3,  form.Edit4,
                                     form.Label1, form.Label2, form.Shape8, form.Image1};
    for (QWidget* widget : form.findChildren<QWidget*>()) {
      const bool takesFocus = (widget->focusPolicy() & Qt::TabFocus) != 0;
      if (takesFocus || results.contains(widget)) {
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
    QVERIFY(widget != nullptr);
    QVERIFY(accessibleText(widget, QAccessible::Description).contains(unit));
  }

  void colourCircleTellsItsColour() {
    TForm1 form;
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QCOMPARE(accessibleText(form.Shape8, QAccessible::Description),
             QStringLiteral("Red 255, green 179, blue 109 (#FFB36D)"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
