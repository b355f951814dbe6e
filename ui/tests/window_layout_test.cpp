// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the user first sees it: every control's class, parent, geometry, text, font
// and colours (the result texts those of the first cycle, 5800 K with automatic scaling), the
// stacking of overlapping controls, the keyboard order, the fonts and their fit, and the
// scrolling of the plot and of the window. The look of each control class is checked in
// control_painting_test.cpp.

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QStyle>
#include <QtTest>

#include "layout_colours.h"
#include "test_support/qt_warnings.h"
#include "ui/form1.h"
#include "ui/layout_fonts.h"

namespace {

using test::kBlack;
using test::kPlot;
using test::kPurple;
using test::kWhite;
using test::painted;
using test::pixelAt;

// Builds a new TForm1 for each test row and compares the resulting widget tree with fixed values.
// The rows of controlTree_data() hold the layout itself, and the helpers translate between its
// parent names and Qt's tree, where the client area or a scroll area's viewport stands between a
// control and its layout parent. Tests that need real scroll ranges, active focus or grabbed
// pixels show the window and wait for it first; many others query the form unshown. The helpers
// also read the global Form1, which has to point at the form under test.
const QColor kFormGround(158, 158, 158);
// Default-constructed and therefore invalid. controlTree() recognises that with isValid() and
// compares with the application palette for the control instead of a fixed colour.
const QColor kSystem;  // the platform's own colour for the role
// A row with this pixel size skips the checks of font and text colour.
constexpr int kNoFont = 0;

// The parent as the layout names it: the window for the client area's controls, the scroll
// box for the picture it scrolls.
QString layoutParentName(const QWidget* control) {
  const QWidget* parent = control->parentWidget();
  if (parent == Form1->clientArea()) {
    return QStringLiteral("Form1");
  }
  // The picture's parent is the scroll area's viewport, and the viewport's parent is the scroll
  // area, hence the step up by two: Image1 yields "ScrollBox1". Comparing with widget() keeps
  // other children of a viewport out. qobject_cast passes a null grandparent through as null, so
  // the plain parent name is used then.
  const auto* area = qobject_cast<const QScrollArea*>(parent->parentWidget());
  if (area && area->widget() == control) {
    return area->objectName();
  }
  return parent->objectName();
}

// Picks the palette role that colours the caption. A radio button is not a QPushButton and falls
// through to WindowText, which leaves its Text and Base roles to the check mark;
// radioCheckMarkKeepsThePlatformColours() relies on that split.
QPalette::ColorRole textRole(const QWidget* control) {
  if (qobject_cast<const QLineEdit*>(control)) {
    return QPalette::Text;
  }
  if (qobject_cast<const QPushButton*>(control)) {
    return QPalette::ButtonText;
  }
  return QPalette::WindowText;
}

// Classes other than these three give an invalid colour. Two default-constructed QColors compare
// equal, so that result matches the rows whose ground is `none`.
QColor groundOf(const QWidget* control) {
  if (const auto* panel = qobject_cast<const ui::Panel*>(control)) {
    return panel->colour();
  }
  if (const auto* box = qobject_cast<const ui::GroupBox*>(control)) {
    return box->colour();
  }
  if (const auto* label = qobject_cast<const ui::Label*>(control)) {
    return label->background();
  }
  return QColor();
}

// Defined by exclusion: whatever is not a label, shape or image counts as windowed. A further
// class that must lie below the windowed controls has to be added here, or
// windowedControlsLieAboveTheOthers() will take it for a windowed one.
bool isWindowed(const QWidget* control) {
  return !qobject_cast<const ui::Label*>(control) && !qobject_cast<const ui::Shape*>(control) &&
         !qobject_cast<const ui::Image*>(control);
}

// The reverse of layoutParentName() for the names used in the stacking rows. "Form1" means the
// client area, because the controls are its children and not the form's own. The name must exist,
// since stackOf() uses the result unchecked.
QWidget* layoutParent(TForm1* form, const QString& name) {
  return name == QStringLiteral("Form1") ? form->clientArea() : form->findChild<QWidget*>(name);
}

// The named children of a layout parent, bottom of the stack first.
QStringList stackOf(QWidget* parent) {
  QStringList names;
  // Qt keeps sibling widgets in children() in stacking order, and raise() and lower() move the
  // entry, so reading from front to back gives bottom to top. Unnamed widgets and children that
  // are not widgets are left out.
  for (QObject* child : parent->children()) {
    if (child->isWidgetType() && !child->objectName().isEmpty()) {
      names.append(child->objectName());
    }
  }
  return names;
}

// Without a focused widget the name is empty, which matches no stop of a tab cycle.
QString focusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    test::failOnQtWarnings();
    form_ = new TForm1;
  }
  void cleanup() { delete form_; }

  // Every object name a test, a script or assistive technology may look for names one object
  // of the window (Qt's own internal names, "qt_…", aside), its menu and the windows it opens
  // included, with the window shown and its menu open.
  void objectNamesAreUnique() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QMenu* menu = form_->findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    // popup() returns at once, whereas exec() would block in its own event loop until the menu
    // closed.
    menu->popup(form_->mapToGlobal(QPoint(300, 200)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QMap<QString, int> counts;
    // A set, because one object is reached by several ways: the form's descendants are gathered
    // here, then met again when the loop over the top-level widgets comes to the form. Counting
    // from plain lists would report their names as doubled.
    QSet<const QObject*> objects{form_};
    for (const QObject* child : form_->findChildren<QObject*>()) {
      objects << child;
    }
    // Reaches windows and their contents that are not descendants of the form.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      objects << window;
      for (const QObject* child : window->findChildren<QObject*>()) {
        objects << child;
      }
    }
    for (const QObject* object : objects) {
      const QString name = object->objectName();
      if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
        ++counts[name];
      }
    }
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
      QVERIFY2(
          count.value() == 1,
          qPrintable(QStringLiteral("%1 names %2 objects").arg(count.key()).arg(count.value())));
    }
  }

  void controlTree_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("tabStop");

    // The values must be streamed in the order in which the columns were added. The control's name
    // doubles as the row name, so a failure report says which control it concerns. The caption
    // arrives as a QString built from UTF-8, which "MW/m²" needs; the other strings are plain
    // ASCII.
    const auto row = [](const char* name, const char* className, const char* parent, QRect geometry,
                        const QString& text, int pixelSize, bool bold, const QColor& textColour,
                        const QColor& ground, bool hidden, bool tabStop) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                          << QString::fromLatin1(parent) << geometry << text << pixelSize << bold
                          << textColour << ground << hidden << tabStop;
    };
    // An invalid colour. In the ground column it demands that groundOf() finds none; in the text
    // column it stands only in kNoFont rows, where the colour is not read.
    const QColor none;
    const QColor darkPurple(64, 0, 64);
    const QColor infoGround(88, 88, 88);

    // One row per control, one line per row: read across like the layout's own tables.
    // clang-format off
    // The window's own children.
    row("Panel1", "ui::Panel", "Form1", {0, 0, 1049, 529}, {}, kNoFont, false, none, kPlot, false, false);
    // Neighbours overlap by one pixel. GroupBox1 covers columns 0 to 576 and this group starts at
    // 576; Panel1 covers rows 0 to 528 and both groups start at 528. The far corner, 576 + 473 =
    // 1049 and 528 + 185 = 713, is also that of Panel6.
    row("GroupBox2", "ui::GroupBox", "Form1", {576, 528, 473, 185}, {}, kNoFont, false, none, kPlot, false, false);
    row("GroupBox1", "ui::GroupBox", "Form1", {0, 528, 577, 185}, {}, kNoFont, false, none, kPlot, false, false);
    // The outer size includes the frame and the scroll bar. Against the viewport of 866 by 484
    // that plotScrollsHorizontallyOnly() expects, 870 leaves 4 for the frame, and 505 leaves 21,
    // which is 4 for the frame and 17 for the bar.
    row("ScrollBox1", "QScrollArea", "Form1", {70, 8, 870, 505}, {}, kNoFont, false, none, none, false, false);
    row("Panel6", "ui::Panel", "Form1", {0, 0, 1049, 713}, {}, kNoFont, false, none, infoGround, true, false);

    // The plot area.
    row("Shape4", "ui::Shape", "Panel1", {58, 270, 12, 2}, {}, kNoFont, false, none, none, false, false);
    row("Shape2", "ui::Shape", "Panel1", {58, 460, 12, 2}, {}, kNoFont, false, none, none, false, false);
    row("Shape3", "ui::Shape", "Panel1", {58, 30, 12, 2}, {}, kNoFont, false, none, none, false, false);
    // The width of 5 is the laid-out one, far too narrow for the text. controlTree() therefore
    // checks it through laidOutWidth() and tests the actual width separately.
    row("Label1", "ui::Label", "Panel1", {2, 22, 5, 16}, "1.00000", 13, false, kWhite, kPlot, false, false);
    row("Label2", "ui::Label", "Panel1", {2, 262, 5, 16}, "0.50000", 13, false, kWhite, kPlot, false, false);
    row("Label3", "ui::Label", "Panel1", {44, 452, 8, 16}, "0", 13, false, kWhite, kPlot, false, false);
    row("Image2", "ui::Image", "Panel1", {24, 72, 35, 165}, {}, kNoFont, false, none, none, false, false);
    row("Button5", "QPushButton", "Panel1", {960, 440, 69, 25}, "Info", 13, true, kSystem, none, false, true);
    row("Button2", "QPushButton", "Panel1", {960, 480, 69, 25}, "END", 13, true, kSystem, none, false, true);
    row("Image1", "ui::Image", "ScrollBox1", {0, 0, 2250, 484}, {}, kNoFont, false, none, none, false, false);

    // The input group.
    row("Panel3", "ui::Panel", "GroupBox1", {8, 28, 249, 144}, {}, kNoFont, false, none, kPurple, false, false);
    row("Label6", "ui::Label", "Panel3", {16, 32, 84, 16}, "temperature", 13, true, kWhite, kPurple, false, false);
    row("Label7", "ui::Label", "Panel3", {216, 28, 14, 24}, "K", 19, true, kWhite, kPurple, false, false);
    row("Label5", "ui::Label", "Panel3", {16, 100, 63, 16}, "step size", 13, true, kWhite, kPurple, false, false);
    row("UpDown1", "ui::UpDown", "Panel3", {120, 16, 25, 49}, {}, kNoFont, false, none, none, false, false);
    row("RadioButton1", "QRadioButton", "Panel3", {116, 84, 65, 17}, "10 K", 13, true, kWhite, none, false, false);
    // The blank before "100 K" belongs to the compared text, as does the one after "in the visible
    // part " further down. Of the three step sizes this one is checked at the start, so it alone
    // is a tab stop.
    row("RadioButton2", "QRadioButton", "Panel3", {116, 100, 73, 17}, " 100 K", 13, true, kWhite, none, false, true);
    row("Edit1", "ui::Edit", "Panel3", {152, 25, 57, 26}, "5800", 16, true, kSystem, none, false, true);
    row("RadioButton5", "QRadioButton", "Panel3", {116, 120, 113, 17}, "1000 K", 13, true, kWhite, none, false, false);
    row("Panel2", "ui::Panel", "GroupBox1", {264, 28, 129, 144}, {}, kNoFont, false, none, kPurple, false, false);
    row("Label4", "ui::Label", "Panel2", {20, 16, 68, 16}, "automatic", 13, true, kWhite, kPurple, false, false);
    row("Label8", "ui::Label", "Panel2", {20, 32, 51, 16}, "scaling", 13, true, kWhite, kPurple, false, false);
    row("RadioButton3", "QRadioButton", "Panel2", {24, 70, 57, 17}, "on", 13, true, kWhite, none, false, true);
    row("RadioButton4", "QRadioButton", "Panel2", {24, 92, 57, 17}, "off", 13, true, kWhite, none, false, false);
    row("Panel4", "ui::Panel", "GroupBox1", {400, 28, 169, 144}, {}, kNoFont, false, none, kPurple, false, false);
    // These rows do not follow the screen: by height Regulus comes first at 10, then Sun at 44,
    // Proxima Centauri at 78 and Light Bulb at 111. The tab order is different again and starts
    // with Sun.
    row("Button1", "QPushButton", "Panel4", {16, 44, 137, 24}, "Sun", 13, true, kSystem, none, false, true);
    row("Button3", "QPushButton", "Panel4", {16, 78, 137, 24}, "Proxima Centauri", 13, true, kSystem, none, false, true);
    row("Button4", "QPushButton", "Panel4", {16, 10, 137, 24}, "Regulus", 13, true, kSystem, none, false, true);
    row("Button7", "QPushButton", "Panel4", {16, 111, 137, 24}, "Light Bulb", 13, true, kSystem, none, false, true);

    // The result group.
    row("Panel5", "ui::Panel", "GroupBox2", {8, 28, 291, 51}, {}, kNoFont, false, none, kPurple, false, false);
    // The only label here whose ground differs from its panel's. Each label therefore states its
    // own ground instead of being compared with its parent.
    row("Label9", "ui::Label", "Panel5", {10, 8, 79, 16}, "wavelength", 13, true, kWhite, darkPurple, false, false);
    row("Label10", "ui::Label", "Panel5", {10, 26, 111, 16}, "of the maximum", 13, true, kWhite, kPurple, false, false);
    row("Label11", "ui::Label", "Panel5", {202, 14, 25, 20}, "nm", 16, true, kWhite, kPurple, false, false);
    // Wien's law gives 2898 µm·K / 5800 K = 0.4997 µm, shown as 500. The result fields demand
    // black text outright, while Edit1 takes whatever colour the platform palette has.
    row("Edit2", "ui::Edit", "Panel5", {128, 14, 65, 22}, "500", 13, true, kBlack, none, false, true);
    row("Panel7", "ui::Panel", "GroupBox2", {8, 88, 291, 84}, {}, kNoFont, false, none, kPurple, false, false);
    row("Label14", "ui::Label", "Panel7", {10, 14, 139, 16}, "total radiated power", 13, true, kWhite, kPurple, false, false);
    row("Label16", "ui::Label", "Panel7", {236, 14, 49, 16}, "MW/m²", 13, true, kWhite, kPurple, false, false);
    row("Label13", "ui::Label", "Panel7", {10, 40, 123, 16}, "in the visible part ", 13, true, kWhite, kPurple, false, false);
    row("Label17", "ui::Label", "Panel7", {10, 56, 106, 16}, "of the spectrum", 13, true, kWhite, kPurple, false, false);
    // The Stefan-Boltzmann law gives about 5.67e-8 × 5800⁴ = 6.416e7 W/m², which is 64.16 in the
    // unit of Label16.
    row("Edit3", "ui::Edit", "Panel7", {160, 12, 65, 22}, "64.16", 13, true, kBlack, none, false, true);
    row("Edit4", "ui::Edit", "Panel7", {160, 50, 57, 22}, "43.9 %", 13, true, kBlack, none, false, true);
    row("Panel8", "ui::Panel", "GroupBox2", {308, 28, 151, 144}, {}, kNoFont, false, none, kPurple, false, false);
    row("Label12", "ui::Label", "Panel8", {31, 5, 98, 16}, "overall color", 13, true, kWhite, kPurple, false, false);
    row("Shape8", "ui::Shape", "Panel8", {24, 29, 105, 97}, {}, kNoFont, false, none, none, false, false);

    // The information panel.
    row("Image4", "ui::Image", "Panel6", {120, 24, 788, 614}, {}, kNoFont, false, none, none, false, false);
    row("Label15", "ui::Label", "Panel6", {912, 688, 122, 16}, "Vareldo Curve team", 13, false, kWhite, infoGround, false, false);
    row("Button6", "QPushButton", "Panel6", {464, 664, 105, 25}, "close", 13, true, kSystem, none, false, true);
    // clang-format on
  }

  void controlTree() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);
    QFETCH(QColor, ground);
    QFETCH(bool, hidden);
    QFETCH(bool, tabStop);

    const QWidget* control = form_->findChild<QWidget*>(name);
    QVERIFY(control);
    // Compares the exact, namespace-qualified class, so a subclass with its own meta-object does
    // not pass for its base.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(layoutParentName(control), parent);
    // A label may be wider than laid out, so its geometry is checked with the laid-out width and
    // its real width must be the larger of that and the text's. Label15 sits on a hidden panel and
    // keeps its laid-out width; it passes because its text fits.
    if (const auto* label = qobject_cast<const ui::Label*>(control)) {
      QCOMPARE(QRect(label->pos(), QSize(label->laidOutWidth(), label->height())), geometry);
      QCOMPARE(label->width(), std::max(label->laidOutWidth(), label->textWidth()));
    } else {
      QCOMPARE(control->geometry(), geometry);
    }
    // Reading by property name serves every class in one line. A class without a text property
    // gives an invalid QVariant, hence an empty string, which equals the `{}` of its row.
    QCOMPARE(control->property("text").toString(), text);
    if (pixelSize != kNoFont) {
      QCOMPARE(control->font().pixelSize(), pixelSize);
      QCOMPARE(control->font().bold(), bold);
      const QPalette::ColorRole role = textRole(control);
      // A platform colour is looked up for this very control, because the application palette may
      // differ between widget classes.
      const QColor expected =
          textColour.isValid() ? textColour : QApplication::palette(control).color(role);
      QCOMPARE(control->palette().color(role), expected);
    }
    QCOMPARE(groundOf(control), ground);
    // isHidden() reports only a widget's own hidden state. The children of Panel6 are therefore
    // expected as not hidden although their panel is; isVisible() would be false for them, and for
    // the whole unshown window.
    QCOMPARE(control->isHidden(), hidden);
    // Qt::StrongFocus contains the TabFocus bit, so the mask also accepts controls that take focus
    // by click as well.
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), tabStop);
  }

  void everyControlIsInTheTree() {
    // A control added without a row above would escape every check of this file.
    const QList<QWidget*> named = form_->clientArea()->findChildren<QWidget*>(
        QRegularExpression(QStringLiteral("^(Panel|GroupBox|ScrollBox|Shape|Label|Image|Button|"
                                          "UpDown|RadioButton|Edit)\\d+$")));
    // Matches the rows of controlTree_data(): 5 for the window, 10 for the plot, 19 for the input
    // group, 15 for the result group and 3 for the information panel. A new control needs its row
    // and a higher count here.
    QCOMPARE(named.size(), 52);
  }

  void stacking_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("bottomToTop");
    QTest::newRow(
        "window: groups over the plot's last row, scroll box over the plot panel, "
        "information panel over all")
        << "Form1" << QStringList{"Panel1", "GroupBox2", "GroupBox1", "ScrollBox1", "Panel6"};
    QTest::newRow("plot panel: value labels over their ticks, buttons on top")
        << "Panel1" << QStringList{"Shape4", "Shape2", "Shape3",  "Label1", "Label2",
                                   "Label3", "Image2", "Button5", "Button2"};
    QTest::newRow("temperature panel: labels under the windowed controls")
        << "Panel3" << QStringList{"Label6",       "Label7",       "Label5", "UpDown1",
                                   "RadioButton1", "RadioButton2", "Edit1",  "RadioButton5"};
    QTest::newRow("information panel: picture and credit under the button")
        << "Panel6" << QStringList{"Image4", "Label15", "Button6"};
    QTest::newRow("colour panel: circle over its caption")
        << "Panel8" << QStringList{"Label12", "Shape8"};
  }

  void stacking() {
    QFETCH(QString, parent);
    QFETCH(QStringList, bottomToTop);
    QCOMPARE(stackOf(layoutParent(form_, parent)), bottomToTop);
  }

  void windowedControlsLieAboveTheOthers() {
    // Runs through each parent from bottom to top: once a windowed child has been met, those above
    // it must be windowed too. On Panel3 the three labels come first, then UpDown1 and the rest.
    // findChildren() does not return the client area itself, so the order of its direct children
    // is left to the first row of stacking_data().
    for (QWidget* parent : form_->clientArea()->findChildren<QWidget*>()) {
      bool windowedSeen = false;
      for (QObject* child : parent->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (!control || control->objectName().isEmpty()) {
          continue;
        }
        QVERIFY2(isWindowed(control) || !windowedSeen, qPrintable(control->objectName()));
        windowedSeen = windowedSeen || isWindowed(control);
      }
    }
  }

  void overlapsShowTheUpperControl_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("owner");
    QTest::newRow("shared column x = 576 belongs to the input group")
        << QPoint(576, 600) << "GroupBox1";
    QTest::newRow("input group over the plot panel's last row") << QPoint(300, 528) << "GroupBox1";
    QTest::newRow("result group over the plot panel's last row") << QPoint(800, 528) << "GroupBox2";
    QTest::newRow("scroll box over the plot panel") << QPoint(500, 200) << "ScrollBox1";
  }

  void overlapsShowTheUpperControl() {
    QFETCH(QPoint, point);
    QFETCH(QString, owner);
    // childAt() passes over Panel6, which is hidden here, and returns the deepest widget at the
    // point. Over a group that may be an inner panel or label, so a descendant of the expected
    // owner is accepted as well.
    const QWidget* hit = form_->clientArea()->childAt(point);
    const QWidget* expected = form_->findChild<QWidget*>(owner);
    QVERIFY(hit);
    QVERIFY2(hit == expected || expected->isAncestorOf(hit), qPrintable(hit->objectName()));
  }

  void wideAxisValueCoversItsTickAndHidesUnderThePlot() {
    form_->Label1->setText(QStringLiteral("1234.00000"));
    // The label starts at x = 2, so a width above 68 carries it past 2 + 68 = 70, where the scroll
    // box begins. At x = 60 it must then lie over the tick Shape3, and at x = 72 the scroll box
    // must cover it.
    QVERIFY(form_->Label1->width() > 68);
    QCOMPARE(form_->clientArea()->childAt(QPoint(60, 30)), form_->Label1);
    const QWidget* beyond = form_->clientArea()->childAt(QPoint(72, 30));
    QVERIFY(form_->ScrollBox1->isAncestorOf(beyond));
    // Empty text needs no room, so the larger of the two widths is the laid-out 5 again.
    form_->Label1->setText(QString());
    QCOMPARE(form_->Label1->width(), 5);  // back to its laid-out width
  }

  // The credit line measures its text only once its panel shows, and then fits it.
  void labelOnTheHiddenPanelFitsItsTextWhenShown() {
    form_->Label15->setText(QStringLiteral("a credit line much wider than the layout gives it"));
    QCOMPARE(form_->Label15->width(), form_->Label15->laidOutWidth());
    // Showing the window is not enough: Panel6 stays hidden, so its label is still unmeasured in
    // the next check.
    form_->show();
    QCOMPARE(form_->Label15->width(), form_->Label15->laidOutWidth());
    form_->Panel6->show();
    QVERIFY(form_->Label15->textWidth() > form_->Label15->laidOutWidth());
    QCOMPARE(form_->Label15->width(), form_->Label15->textWidth());
  }

  void informationPanelCoversEverything() {
    form_->Panel6->show();
    // The first and third points are opposite corners, as 1049 by 713 pixels end at (1048, 712).
    // The others lie over the scroll box, the column shared by both groups, and Button5.
    for (const QPoint point :
         {QPoint(0, 0), QPoint(500, 300), QPoint(1048, 712), QPoint(576, 600), QPoint(1000, 450)}) {
      const QWidget* hit = form_->clientArea()->childAt(point);
      QVERIFY(hit == form_->Panel6 || form_->Panel6->isAncestorOf(hit));
    }
  }

  void initialState() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("VARELDO CURVE"));
    QVERIFY(form_->windowState() & Qt::WindowMaximized);
    // The window has not been shown yet, so this is the place it would return to when it leaves
    // the maximised state, not where it is now.
    QCOMPARE(form_->normalGeometry(), QRect(11, 287, 1155, 1398));
    QCOMPARE(form_->palette().color(QPalette::Window), kFormGround);
    // The spin control is no tab stop, yet it holds the first focus: a program may focus a widget
    // that the keyboard cannot reach.
    QCOMPARE(form_->focusWidget(), form_->UpDown1);
    QCOMPARE(Form1, form_);
    QCOMPARE(form_->font().pixelSize(), 11);
    QVERIFY(!form_->font().bold());

    QVERIFY(!form_->RadioButton1->isChecked());
    QVERIFY(form_->RadioButton2->isChecked());
    QVERIFY(!form_->RadioButton5->isChecked());
    QVERIFY(form_->RadioButton3->isChecked());
    QVERIFY(!form_->RadioButton4->isChecked());
    QCOMPARE(int{form_->UpDown1->min()}, 1000);
    QCOMPARE(int{form_->UpDown1->max()}, 30000);
    // Agrees with RadioButton2, the "100 K" choice, being the checked one.
    QCOMPARE(form_->UpDown1->increment(), 100);
    QCOMPARE(int{form_->UpDown1->position()}, 5800);
    QVERIFY(form_->Panel6->isHidden());
  }

  void radioCheckMarkKeepsThePlatformColours() {
    // White captions must not turn the check mark white on its white ground.
    for (const QRadioButton* button : form_->findChildren<QRadioButton*>()) {
      const QPalette platform = QApplication::palette(button);
      QCOMPARE(button->palette().color(QPalette::Text), platform.color(QPalette::Text));
      QCOMPARE(button->palette().color(QPalette::Base), platform.color(QPalette::Base));
    }
  }

  void portReadsTheSpinControlAndTheScalingSwitch() {
    form_->UpDown1->setPosition(13000);
    // Checking "off" unchecks RadioButton3, its partner on the same panel, so the port must report
    // that automatic scaling is not chosen.
    form_->RadioButton4->setChecked(true);
    calc::CalculatorPort& port = *form_;
    QCOMPARE(port.spinPosition(), std::int16_t{13000});
    QVERIFY(!port.automaticScalingChosen());
  }

  void portPaintsTheCircleFromAPackedColour() {
    calc::CalculatorPort& port = *form_;
    port.setOverallColor(0x00204080u);  // 0x00BBGGRR: red 0x80, green 0x40, blue 0x20
    QCOMPARE(form_->Shape8->brushColour(), QColor(0x80, 0x40, 0x20));
  }

  void editFields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("temperature is read-only") << "Edit1" << true;
    QTest::newRow("peak wavelength is read-only") << "Edit2" << true;
    QTest::newRow("total power is read-only") << "Edit3" << true;
    QTest::newRow("visible share takes typing") << "Edit4" << false;
  }

  void editFields() {
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    const auto* edit = form_->findChild<QLineEdit*>(name);
    QCOMPARE(edit->isReadOnly(), readOnly);
    // Read-only fields keep full focus too, which is why Edit2 and Edit3 appear among the stops of
    // tabOrder().
    QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
  }

  void radioButtonsGroupByPanel() {
    // Qt makes radio buttons with the same parent exclude one another. Moving a button to another
    // panel would therefore change its group without any further code.
    form_->RadioButton5->setChecked(true);
    QVERIFY(!form_->RadioButton2->isChecked());
    QVERIFY(form_->RadioButton3->isChecked());  // the other panel's group is untouched
    form_->RadioButton4->setChecked(true);
    QVERIFY(!form_->RadioButton3->isChecked());
    QVERIFY(form_->RadioButton5->isChecked());
  }

  void tabOrder_data() {
    QTest::addColumn<bool>("infoShown");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("cycle");
    const QStringList results{"Edit2", "Edit3", "Edit4"};
    const QStringList presets{"Button1", "Button3", "Button4", "Button7"};
    QTest::newRow("as laid out: checked radio buttons only, presets Sun first")
        << false << QStringList{}
        << QStringList{"RadioButton2", "Edit1", "RadioButton3"} + presets + results +
               QStringList{"Button5", "Button2"};
    // The place of a stop does not depend on the check mark alone: RadioButton5 comes after Edit1,
    // whereas RadioButton2 comes before it, as in the stacking order of Panel3.
    QTest::newRow("other choices checked: they become the stops")
        << false << QStringList{"RadioButton5", "RadioButton4"}
        << QStringList{"Edit1", "RadioButton5", "RadioButton4"} + presets + results +
               QStringList{"Button5", "Button2"};
    QTest::newRow("information panel shown: its button before the plot's")
        << true << QStringList{}
        << QStringList{"RadioButton2", "Edit1", "RadioButton3"} + presets + results +
               QStringList{"Button6", "Button5", "Button2"};
  }

  void tabOrder() {
    QFETCH(bool, infoShown);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, cycle);
    for (const QString& name : checked) {
      form_->findChild<QRadioButton*>(name)->setChecked(true);
    }
    form_->Panel6->setVisible(infoShown);
    form_->showNormal();
    form_->activateWindow();
    // Keyboard focus exists only in an active window; without it focusWidget() could be null
    // below.
    QVERIFY(QTest::qWaitForWindowActive(form_));

    // Starts on the last stop, so the first Tab has to wrap round to the first one. As many
    // presses as there are stops then visit the full cycle and end where they began, which also
    // shows up an extra stop.
    form_->findChild<QWidget*>(cycle.last())->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (qsizetype i = 0; i < cycle.size(); ++i) {
      // The target is looked up again for each press, because the previous Tab has moved the
      // focus.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.append(focusName());
    }
    QCOMPARE(visited, cycle);
  }

  void fontsResolveToTheirSubstitutes_data() {
    QTest::addColumn<ui::FontKey>("key");
    QTest::addColumn<QString>("family");
    QTest::newRow("A, bold sans serif") << ui::FontKey::A << "Liberation Sans";
    QTest::newRow("E, the largest") << ui::FontKey::E << "Liberation Sans";
    QTest::newRow("G, regular sans serif") << ui::FontKey::G << "Liberation Sans";
    QTest::newRow("H, the axis values' wide face") << ui::FontKey::H << "DejaVu Sans";
  }

  void fontsResolveToTheirSubstitutes() {
    QFETCH(ui::FontKey, key);
    QFETCH(QString, family);
    const ui::LayoutFont& font = ui::layoutFont(key);
    // QFontInfo describes the font actually matched, while a QFont only repeats the request. The
    // result therefore depends on the named families being installed where the test runs.
    const QFontInfo info(ui::toQFont(font));
    QCOMPARE(info.family(), family);
    QCOMPARE(info.pixelSize(), font.pixelSize);
  }

  void everyCaptionFitsItsControl() {
    const QStyle* style = form_->style();
    for (const ui::Label* label : form_->findChildren<ui::Label*>()) {
      if (label == form_->Label1 || label == form_->Label2) {
        continue;  // the axis values grow to the right with their text
      }
      // Within this limit the width of a label stays the laid-out one.
      QVERIFY2(label->textWidth() <= label->laidOutWidth(), qPrintable(label->objectName()));
      QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
    }
    for (const QPushButton* button : form_->findChildren<QPushButton*>()) {
      const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      const QFontMetrics metrics = button->fontMetrics();
      // The style's margin is counted on both sides of the text, so a caption that only just fits
      // the bare width fails.
      QVERIFY2(metrics.horizontalAdvance(button->text()) + 2 * margin <= button->width(),
               qPrintable(button->objectName()));
      QVERIFY2(metrics.height() <= button->height(), qPrintable(button->objectName()));
    }
    for (const QRadioButton* button : form_->findChildren<QRadioButton*>()) {
      // The size hint includes the round indicator and its gap, which the text width alone would
      // leave out.
      QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
      QVERIFY2(button->fontMetrics().height() <= button->height(),
               qPrintable(button->objectName()));
    }
  }

  void widestFieldTextFits_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("temperature, five digits") << "Edit1"
                                              << "30000";
    // The lower bound of the range gives the longest wavelength: 2898 µm·K / 1000 K = 2.898 µm, or
    // 2898 nm.
    QTest::newRow("peak wavelength at 1000 K") << "Edit2"
                                               << "2898";
    // The upper bound gives the largest power: about 5.67e-8 × 30000⁴ = 4.593e10 W/m², which is
    // 4.593E04 in MW/m².
    QTest::newRow("total power, scientific form") << "Edit3"
                                                  << "4.593E04";
    QTest::newRow("total power, four integer digits") << "Edit3"
                                                      << "9999.00";
    QTest::newRow("largest visible share") << "Edit4"
                                           << "46.8 %";
  }

  void widestFieldTextFits() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    const auto* edit = form_->findChild<ui::Edit*>(name);
    // A line edit keeps 2 px of its own inside the text margins on either side.
    constexpr int kLineEditInnerMargin = 2;
    const QMargins margins = edit->textMargins();
    // For Edit1, 57 wide, this leaves 57 − 4 = 53 pixels, less its text margins.
    const int room = edit->width() - margins.left() - margins.right() - 2 * kLineEditInnerMargin;
    QVERIFY(edit->fontMetrics().horizontalAdvance(text) <= room);
    QVERIFY(edit->fontMetrics().height() <= edit->height() - margins.top() - margins.bottom());
  }

  void builtInPicturesAreShown_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("plot background") << "Image1" << QSize(2250, 484);
    QTest::newRow("vertical axis caption") << "Image2" << QSize(35, 165);
    QTest::newRow("information sheet") << "Image4" << QSize(788, 614);
  }

  void builtInPicturesAreShown() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage& picture = form_->findChild<ui::Image*>(name)->picture();
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.format(), QImage::Format_RGB888);
  }

  void firstCurveIsDrawnForTheStartTemperature_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    const QColor yellow(255, 255, 0);
    const QColor grey(138, 138, 138);
    QTest::newRow("lead-in on the baseline") << QPoint(2, 450) << yellow;
    QTest::newRow("curve flat on the baseline before column 62") << QPoint(30, 450) << yellow;
    // Points are picture pixels, column first, with row 0 at the top, so a smaller row lies
    // higher. At column 30 the line is on row 450 and the grey directly above it on 449; at column
    // 225 the same pair is 18 and 17.
    QTest::newRow("grey down to row 449 above the flat part") << QPoint(30, 449) << grey;
    QTest::newRow("curve tops out at row 18") << QPoint(225, 18) << yellow;
    QTest::newRow("grey above the top") << QPoint(225, 17) << grey;
    QTest::newRow("field under the curve untouched") << QPoint(528, 449) << QColor(11, 9, 13);
    QTest::newRow("axis strip untouched") << QPoint(1000, 451) << grey;
  }

  void firstCurveIsDrawnForTheStartTemperature() {
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    // Nothing is shown or clicked before this, so the first curve has to be in the picture by the
    // time the form is constructed.
    QCOMPARE(form_->Image1->picture().pixelColor(point), colour);
  }

  void windowCarriesTheProgramIcon() {
    QVERIFY(!form_->windowIcon().isNull());
    QCOMPARE(form_->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
  }

  void plotImageTakesThePictureSize() {
    // The pixels are left uninitialised, which does no harm here because only the size is read.
    const QImage picture(300, 100, QImage::Format_RGB888);
    form_->Image1->setPicture(picture);
    QCOMPARE(form_->Image1->size(), QSize(300, 100));
  }

  void plotScrollsHorizontallyOnly() {
    form_->Image1->setPicture(plotSizedPicture());
    showAndWait();
    const QScrollBar* across = form_->ScrollBox1->horizontalScrollBar();
    const QScrollBar* down = form_->ScrollBox1->verticalScrollBar();
    QCOMPARE(form_->ScrollBox1->viewport()->size(), QSize(866, 484));
    QCOMPARE(across->minimum(), 0);
    // The range is what does not fit: 2250 − 866 = 1384.
    QCOMPARE(across->maximum(), 1384);
    QCOMPARE(across->singleStep(), 8);
    QCOMPARE(across->pageStep(), 866);
    QVERIFY(across->hasTracking());
    QVERIFY(across->isVisible());
    QCOMPARE(across->height(), 17);
    // The picture is exactly as high as the viewport, 484. A scroll bar higher than 17 would take
    // rows from the viewport and so create a vertical range.
    QCOMPARE(down->maximum(), 0);
    QVERIFY(!down->isVisible());
  }

  void plotScrollStopsAtBothEnds_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pictureLeft");
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("far right end") << 1384 << -1384;
    // The scroll bar limits the value to its maximum of 1384, and the picture moves left by the
    // same amount, so its x is −1384.
    QTest::newRow("past the right end stops there") << 5000 << -1384;
    QTest::newRow("before the left end stops there") << -50 << 0;
  }

  void plotScrollStopsAtBothEnds() {
    QFETCH(int, value);
    QFETCH(int, pictureLeft);
    form_->Image1->setPicture(plotSizedPicture());
    // The scroll range is read only after the window is exposed, when the layout has settled and
    // the viewport has its final size.
    showAndWait();
    form_->ScrollBox1->horizontalScrollBar()->setValue(value);
    QCOMPARE(form_->Image1->pos(), QPoint(pictureLeft, 0));
  }

  void windowScrollsWhileSmallerThanTheLayout_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    // The layout measures 1049 by 713. A window narrower than the first number needs the
    // horizontal bar, one lower than the second the vertical bar; 1000 by 580 is both.
    QTest::newRow("larger than the layout: no scroll bars") << QSize(1200, 800) << false << false;
    QTest::newRow("narrower: horizontal bar") << QSize(900, 800) << true << false;
    QTest::newRow("lower: vertical bar") << QSize(1200, 600) << false << true;
    QTest::newRow("small screen: both bars") << QSize(1000, 580) << true << true;
  }

  void windowScrollsWhileSmallerThanTheLayout() {
    QFETCH(QSize, size);
    QFETCH(bool, across);
    QFETCH(bool, down);
    // The form starts out maximised, so that state has to go before the chosen size can take
    // effect.
    form_->setWindowState(Qt::WindowNoState);
    form_->resize(size);
    showAndWait();
    QScrollArea* scroller = form_->formScroller();
    QCOMPARE(scroller->horizontalScrollBar()->isVisible(), across);
    QCOMPARE(scroller->verticalScrollBar()->isVisible(), down);

    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    const QWidget* client = form_->clientArea();
    QCOMPARE(client->size(), TForm1::kClientSize);
    // At the end of the range the far edge of the client area must meet that of the viewport. With
    // a viewport 900 wide and the layout's 1049, x ends at −149, and −149 + 1049 = 900. Without a
    // bar x stays 0 and the sum is the full width.
    QCOMPARE(client->x() + TForm1::kClientSize.width(),
             across ? scroller->viewport()->width() : TForm1::kClientSize.width());
    QCOMPARE(client->y() + TForm1::kClientSize.height(),
             down ? scroller->viewport()->height() : TForm1::kClientSize.height());
    QCOMPARE(form_->GroupBox2->geometry(), QRect(576, 528, 473, 185));  // positions are kept
  }

  void groundShowsBesideAndBelowTheLayout() {
    form_->setWindowState(Qt::WindowNoState);
    form_->resize(1200, 800);
    showAndWait();
    const QImage shown = form_->grab().toImage();
    // x = 1100 lies to the right of the 1049 columns of the layout, and y = 750 below its 713
    // rows. The third point is on Panel1, right of the scroll box, which ends at 70 + 870 = 940.
    QCOMPARE(pixelAt(shown, 1100, 300), kFormGround);
    QCOMPARE(pixelAt(shown, 300, 750), kFormGround);
    QCOMPARE(pixelAt(shown, 1000, 100), kPlot);
  }

  void maximisedOnTheScreen() {
    showAndWait();
    QVERIFY(form_->isMaximized());
    // Compared with the available area, which leaves out space the desktop reserves, and with the
    // frame included, because a maximised window fills that area together with its frame.
    QCOMPARE(form_->frameGeometry().size(), form_->screen()->availableGeometry().size());
  }

 private:
  // Has the size of the built-in plot background, so the scroll tests do not depend on the drawn
  // curve. They read only sizes and positions; the fill gives the pixels a defined value.
  static QImage plotSizedPicture() {
    QImage picture(2250, 484, QImage::Format_RGB888);
    picture.fill(QColor(1, 0, 1));
    return picture;
  }

  // QVERIFY leaves only this helper. If the window is not exposed the test is marked as failed,
  // but the caller's own lines still run.
  void showAndWait() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
  }

  TForm1* form_ = nullptr;
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
