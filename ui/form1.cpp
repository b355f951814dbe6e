// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "calc/plot_geometry.h"
#include "ui/built_in_pictures.h"
#include "ui/decimal_separator.h"
#include "ui/layout_fonts.h"
#include "ui/navigation.h"
#include "ui/plot_view/plot_view.h"
#include "ui/projector.h"
#include "ui/typed_temperature.h"

// Builds the program's main window at fixed pixel positions and passes values between its controls
// and the calculator. The constructor creates the panels inside one client widget, then sets tab
// order, descriptions and buddies, and binds the handlers last, once the controls they need exist.
// Small factory functions create, name and place each control. At run time the calculator's inputs
// are read through short getters such as spinPosition(), and results come back through
// setDisplayText(), setOverallColor() and drawCurve(). The client widget is shared by the normal
// scroller and the projector view, which holds it in turn. Form1 points to the window registered
// last.
TForm1* Form1 = nullptr;

namespace {

using ui::FontKey;

// Layout colours, RGB.
const QColor kFormGround(158, 158, 158);
const QColor kPlotGround(77, 77, 77);
const QColor kPurple(60, 0, 60);
// Given to Label9 explicitly; the other labels leave their background out and get their parent's
// colour from groundOf().
const QColor kWavelengthCaptionGround(64, 0, 64);
const QColor kInfoGround(88, 88, 88);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

constexpr int kPlotScrollBarHeight = 17;  // [px]
constexpr int kInfoBevelWidth = 3;        // [px]

// The built-in pictures.
const char* const kAxisCaptionPicture = ":/assets/axis_caption.png";
const char* const kInfoSheetPicture = ":/assets/info_sheet.png";
const char* const kIconPicture = ":/assets/icon.png";

// The macro only marks the text for the translators; the lookup happens when createInfoPanel()
// passes it to tr(). Both use the context TForm1, and the translation is not found if they differ.
const char* const kCreditText = QT_TRANSLATE_NOOP("TForm1", "Vareldo Curve team");

using calc::kPageStep;
using calc::kStartStep;

// Returns the pointer with its concrete type, so a control can be created, named, placed and
// assigned in one expression. The geometry counts from the parent's top-left corner.
template <typename Widget>
Widget* named(Widget* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(geometry);
  return widget;
}

// The colour a child's opaque background takes by default: that of its parent.
QColor groundOf(const QWidget* parent) {
  // The cast gives null for a widget of another class, so each test falls through to the next.
  // Panel and GroupBox are asked for their own colour because they paint it themselves and do not
  // put it in the palette here.
  if (const auto* panel = qobject_cast<const ui::Panel*>(parent)) {
    return panel->colour();
  }
  if (const auto* box = qobject_cast<const ui::GroupBox*>(parent)) {
    return box->colour();
  }
  // Reached for any other parent, such as the client area. The parent must exist, because its
  // palette is read.
  return parent->palette().color(QPalette::Window);
}

ui::Panel* makePanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour,
                     ui::Panel::Bevel outer = ui::Panel::Bevel::Raised,
                     ui::Panel::Bevel inner = ui::Panel::Bevel::None, int bevelWidth = 1) {
  return named(new ui::Panel(parent, colour, outer, inner, bevelWidth), name, geometry);
}

ui::GroupBox* makeGroupBox(QWidget* parent, const char* name, const QRect& geometry) {
  return named(new ui::GroupBox(parent, kPlotGround), name, geometry);
}

// Does not go through named(), because the label takes its rectangle in the constructor and
// remembers that width as the narowest it may shrink to. An invalid `background`, which is the
// default, stands for the parent's ground.
ui::Label* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                     FontKey font, const QColor& background = QColor()) {
  auto* label =
      new ui::Label(parent, geometry, text, background.isValid() ? background : groundOf(parent));
  label->setObjectName(QString::fromLatin1(name));
  ui::applyFont(label, font, QPalette::WindowText);
  return label;
}

ui::Edit* makeEdit(QWidget* parent, const char* name, const QRect& geometry, FontKey font,
                   bool readOnly) {
  auto* edit = named(new ui::Edit(parent), name, geometry);
  ui::applyFont(edit, font, QPalette::Text);
  edit->setReadOnly(readOnly);
  return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QRect& geometry,
                        const QString& text) {
  auto* button = named(new QPushButton(text, parent), name, geometry);
  // Turns off Qt's own default-button behaviour, which can also reserve room for an extra frame;
  // the Enter key is left to pressOnEnter().
  button->setAutoDefault(false);
  ui::pressOnEnter(button);
  ui::applyFont(button, FontKey::F, QPalette::ButtonText);
  return button;
}

// Qt makes radio buttons with the same parent exclude each other. The step sizes on Panel3 and the
// scaling choice on Panel2 are separate groups for that reason alone, so moving a button to
// another panel changes its group.
QRadioButton* makeRadioButton(QWidget* parent, const char* name, const QRect& geometry,
                              const QString& text, bool checked) {
  auto* button = named(new QRadioButton(text, parent), name, geometry);
  ui::applyFont(button, FontKey::A, QPalette::WindowText);
  button->setChecked(checked);
  return button;
}

ui::Shape* makeShape(QWidget* parent, const char* name, const QRect& geometry,
                     ui::Shape::Figure figure, const QColor& pen, const QColor& brush) {
  return named(new ui::Shape(parent, figure, pen, brush), name, geometry);
}

ui::Image* makeImage(QWidget* parent, const char* name, const QRect& geometry,
                     ui::Image::Sizing sizing = ui::Image::Sizing::Fixed) {
  return named(new ui::Image(parent, sizing), name, geometry);
}

// The mark spans x = 58 to 69 on Panel1 and so ends exactly where ScrollBox1 begins, at x = 70.
// `top` is 8 px below the top of the 16-px axis label beside it (30 and 22 for the highest one),
// which centres the label on the mark.
ui::Shape* makeTickMark(QWidget* parent, const char* name, int top) {
  return makeShape(parent, name, QRect(58, top, 12, 2), ui::Shape::Figure::Rectangle, kWhite,
                   kBlack);
}

// Makes `form` the program's window before any part of it is built, so that code run during
// the construction finds it; returns the parent for the base class.
QWidget* registerAsForm1(TForm1* form, QWidget* parent) {
  // Runs while the base class's argument is evaluated, before QWidget or any member of the form is
  // constructed. The address may be stored here, but nothing may be called on `form` yet.
  Form1 = form;
  return parent;
}

}  // namespace

// Delegates to the constructor below with the built-in plot background; a caller with a background
// of its own uses that one directly.
TForm1::TForm1(QWidget* parent, const ui::StartState& start)
    : TForm1(parent, start, ui::plotBackgroundRuns()) {}

// The order of the steps matters: controls are created first, then linked and described through
// their pointers, and bindHandlers() and runFormCreate() come last, when the controls hold their
// starting values. The decimal separator is read from the locale once, here.
TForm1::TForm1(QWidget* parent, const ui::StartState& start, plot::RunLengthPicture background)
    : QWidget(registerAsForm1(this, parent)),
      start_(start),
      separator_(decimalSeparatorOf(QLocale())),
      plot_(std::make_unique<ui::PlotView>(std::move(background))) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(kWindowTitle));
  ui::installFontSubstitutes();
  setFont(ui::defaultWindowFont());

  // Has to come first, since it creates client_, the parent of the areas that follow. Their order
  // also decides what lies on top, because Qt stacks later siblings above earlier ones: ScrollBox1
  // lies over Panel1, and Panel6, made last, covers them all when shown.
  createFormScroller();
  createPlotPanel();
  createResultGroup();
  createInputGroup();
  createPlotScrollBox();
  createInfoPanel();
  setKeyboardOrder();
  describeControls();
  showPlot();
  nameFieldsByTheirCaptions();
  loadPictures();
  trackFocusBeforeInfo();

  // Position and size are set before the maximised state, so that they become the rectangle the
  // window returns to when it is restored.
  move(kNormalBounds.topLeft());
  resize(kNormalBounds.size());
  setWindowState(Qt::WindowMaximized);
  // The window is not visible yet; Qt remembers the choice and gives the control the focus once
  // the window becomes active.
  UpDown1->setFocus();
  ui::showFocusCueOnceKeysAreUsed(this);

  bindHandlers();
  bindWindowTools();
  runFormCreate();
}

TForm1::~TForm1() {
  // A window built later has already put its own address in Form1, and that must survive the end
  // of this one.
  if (Form1 == this) {
    Form1 = nullptr;
  }
}

void TForm1::createFormScroller() {
  // The ground colour goes into the form's palette, which child widgets inherit; groundOf() finds
  // it there for parents without a colour of their own. The scroller's viewport does not fill
  // itself, so the form's ground shows around the client area.
  QPalette ground = palette();
  ground.setColor(QPalette::Window, kFormGround);
  setPalette(ground);
  setAutoFillBackground(true);

  scroller_ = new QScrollArea(this);
  scroller_->setObjectName(QStringLiteral("FormScroller"));
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroller_->viewport()->setAutoFillBackground(false);

  // Created without a parent because setWidget() takes ownership. Its size is fixed: a smaller
  // window scrolls over it, and a larger one leaves it unscaled in the top-left corner.
  client_ = new QWidget;
  client_->setObjectName(QStringLiteral("ClientArea"));
  client_->setFixedSize(kClientSize);
  scroller_->setWidget(client_);
  ui::keepFocusInView(scroller_);
  ui::scrollByUnusedKeys(scroller_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller_);
}

// The client area moves from the window's scroller into the projector's view and back; it is
// the same widget, laid out as ever, throughout.
void TForm1::setProjectorView(bool on) {
  // Makes a repeated call harmless. Without it, switching on twice would overwrite the saved
  // window state with the full-screen one, and there would be no way back to the earlier state.
  if (on == inProjectorView()) {
    return;
  }
  if (on) {
    // Both values are saved before anything changes. normalGeometry() gives the unmaximised
    // rectangle even while the window is maximised.
    stateBeforeProjector_ = windowState();
    geometryBeforeProjector_ = normalGeometry();
    // takeWidget() gives up ownership, so until the projector view receives the client it belongs
    // to no widget.
    QWidget* client = scroller_->takeWidget();
    client->setParent(nullptr);
    scroller_->hide();
    projector_ = new ui::ProjectorView(this, client);
    layout()->addWidget(projector_);
    setWindowState(Qt::WindowFullScreen);
  } else {
    // The client must leave the projector view before that view is deleted; as its child it would
    // be destroyed with it, along with the controls the form's members point to.
    scroller_->setWidget(projector_->release());
    scroller_->show();
    projector_->hide();
    // Deletion waits until control is back in the event loop, so an event the view is still
    // handling can finish first.
    projector_->deleteLater();
    projector_ = nullptr;
    setWindowState(stateBeforeProjector_);
    // Only an ordinary window gets its rectangle back explicitly; in the maximised state the size
    // comes from the screen.
    if (stateBeforeProjector_ == Qt::WindowNoState) {
      setGeometry(geometryBeforeProjector_);
    }
  }
  // Runs in both directions, after projector_ has its new value. The action's check mark is
  // updated too, since the view may be switched by other means; should that lead back into this
  // method, the test at its top ends the call.
  plotTools().setLarge(on);
  plotTools().projectorAction()->setChecked(on);
}

void TForm1::createPlotPanel() {
  // Panel1 lies at the client area's origin, so its coordinates equal those of the client area.
  // plotPictureWithAxes() relies on this when it uses ScrollBox1's position to cut out a part of
  // Panel1.
  Panel1 =
      makePanel(client_, "Panel1", QRect(0, 0, 1049, 529), kPlotGround, ui::Panel::Bevel::None);
  Shape4 = makeTickMark(Panel1, "Shape4", 270);
  Shape2 = makeTickMark(Panel1, "Shape2", 460);
  Shape3 = makeTickMark(Panel1, "Shape3", 30);
  // Label1 and Label2 start empty and 5 px wide; they widen to the right when setDisplayText()
  // gives them the axis values. Label3 is the constant zero of the axis.
  Label1 = makeLabel(Panel1, "Label1", QRect(2, 22, 5, 16), QString(), FontKey::H);
  Label2 = makeLabel(Panel1, "Label2", QRect(2, 262, 5, 16), QString(), FontKey::H);
  Label3 = makeLabel(Panel1, "Label3", QRect(44, 452, 8, 16), QStringLiteral("0"), FontKey::H);
  Image2 = makeImage(Panel1, "Image2", QRect(24, 72, 35, 165));
  Button5 = makeButton(Panel1, "Button5", QRect(960, 440, 69, 25), tr("Info"));
  Button2 = makeButton(Panel1, "Button2", QRect(960, 480, 69, 25), tr("END"));
}

void TForm1::createResultGroup() {
  GroupBox2 = makeGroupBox(client_, "GroupBox2", QRect(576, 528, 473, 185));

  Panel5 = makePanel(GroupBox2, "Panel5", QRect(8, 28, 291, 51), kPurple);
  //: "wavelength" and "of the maximum" are one caption on two lines; the words may move
  //: between the lines.
  Label9 = makeLabel(Panel5, "Label9", QRect(10, 8, 79, 16), tr("wavelength"), FontKey::A,
                     kWavelengthCaptionGround);
  Label10 = makeLabel(Panel5, "Label10", QRect(10, 26, 111, 16), tr("of the maximum"), FontKey::A);
  Label11 = makeLabel(Panel5, "Label11", QRect(202, 14, 25, 20), QStringLiteral("nm"), FontKey::D);
  Edit2 = makeEdit(Panel5, "Edit2", QRect(128, 14, 65, 22), FontKey::B, true);

  Panel7 = makePanel(GroupBox2, "Panel7", QRect(8, 88, 291, 84), kPurple);
  Label14 =
      makeLabel(Panel7, "Label14", QRect(10, 14, 139, 16), tr("total radiated power"), FontKey::A);
  Label16 =
      makeLabel(Panel7, "Label16", QRect(236, 14, 49, 16), QStringLiteral("MW/m²"), FontKey::A);
  //: "in the visible part " and "of the spectrum" are one caption on two lines.
  Label13 =
      makeLabel(Panel7, "Label13", QRect(10, 40, 123, 16), tr("in the visible part "), FontKey::A);
  Label17 = makeLabel(Panel7, "Label17", QRect(10, 56, 106, 16), tr("of the spectrum"), FontKey::A);
  Edit3 = makeEdit(Panel7, "Edit3", QRect(160, 12, 65, 22), FontKey::B, true);
  Edit4 = makeEdit(Panel7, "Edit4", QRect(160, 50, 57, 22), FontKey::B, false);

  Panel8 = makePanel(GroupBox2, "Panel8", QRect(308, 28, 151, 144), kPurple);
  Label12 = makeLabel(Panel8, "Label12", QRect(31, 5, 98, 16), tr("overall color"), FontKey::A);
  // The circle takes the smaller side as its diameter, 97 px, and is centred in the 105 px of
  // width, which leaves 4 px on either side. White is the fill until setOverallColor() is called.
  Shape8 = makeShape(Panel8, "Shape8", QRect(24, 29, 105, 97), ui::Shape::Figure::Circle, kBlack,
                     kWhite);
}

void TForm1::createInputGroup() {
  GroupBox1 = makeGroupBox(client_, "GroupBox1", QRect(0, 528, 577, 185));

  Panel3 = makePanel(GroupBox1, "Panel3", QRect(8, 28, 249, 144), kPurple);
  Label6 = makeLabel(Panel3, "Label6", QRect(16, 32, 84, 16), tr("temperature"), FontKey::A);
  Label7 = makeLabel(Panel3, "Label7", QRect(216, 28, 14, 24), QStringLiteral("K"), FontKey::E);
  Label5 = makeLabel(Panel3, "Label5", QRect(16, 100, 63, 16), tr("step size"), FontKey::A);
  UpDown1 = named(new ui::UpDown(Panel3), "UpDown1", QRect(120, 16, 25, 49));
  UpDown1->setRange(ui::kLowestTemperature, ui::kHighestTemperature);
  // The starting step and the radio button checked below, 100 K, express the same setting and have
  // to be changed together.
  UpDown1->setIncrement(kStartStep);
  UpDown1->setPosition(start_.temperature);
  RadioButton1 = makeRadioButton(Panel3, "RadioButton1", QRect(116, 84, 65, 17),
                                 QStringLiteral("10 K"), false);
  RadioButton2 = makeRadioButton(Panel3, "RadioButton2", QRect(116, 100, 73, 17),
                                 QStringLiteral(" 100 K"), true);
  Edit1 = makeEdit(Panel3, "Edit1", QRect(152, 25, 57, 26), FontKey::C, true);
  // Placed after Edit1 is created, because takeKeysFrom() needs the field whose keys are to drive
  // the up-down control.
  UpDown1->setPageStep(kPageStep);
  UpDown1->takeKeysFrom(Edit1);
  RadioButton5 = makeRadioButton(Panel3, "RadioButton5", QRect(116, 120, 113, 17),
                                 QStringLiteral("1000 K"), false);

  Panel2 = makePanel(GroupBox1, "Panel2", QRect(264, 28, 129, 144), kPurple);
  //: "automatic" and "scaling" are one caption on two lines; the words may change places.
  Label4 = makeLabel(Panel2, "Label4", QRect(20, 16, 68, 16), tr("automatic"), FontKey::A);
  Label8 = makeLabel(Panel2, "Label8", QRect(20, 32, 51, 16), tr("scaling"), FontKey::A);
  // The two buttons start with opposite states, so one of them is checked from the beginning. The
  // second argument of tr() tells translators which "on" and "off" are meant, and is part of the
  // key for the lookup.
  RadioButton3 = makeRadioButton(Panel2, "RadioButton3", QRect(24, 70, 57, 17),
                                 tr("on", "automatic scaling"), start_.automaticScaling);
  RadioButton4 = makeRadioButton(Panel2, "RadioButton4", QRect(24, 92, 57, 17),
                                 tr("off", "automatic scaling"), !start_.automaticScaling);

  // The buttons' positions, not their numbers, give the order on screen: from top to bottom
  // Regulus, Sun, Proxima Centauri and the light bulb, hottest first.
  Panel4 = makePanel(GroupBox1, "Panel4", QRect(400, 28, 169, 144), kPurple);
  Button1 = makeButton(Panel4, "Button1", QRect(16, 44, 137, 24), tr("Sun"));
  Button3 = makeButton(Panel4, "Button3", QRect(16, 78, 137, 24), tr("Proxima Centauri"));
  Button4 = makeButton(Panel4, "Button4", QRect(16, 10, 137, 24), tr("Regulus"));
  Button7 = makeButton(Panel4, "Button7", QRect(16, 111, 137, 24), tr("Light Bulb"));
}

void TForm1::createPlotScrollBox() {
  // A child of the client area and not of Panel1, over which it lies. Rendering Panel1 for the
  // exported picture therefore does not draw the scroll box.
  ScrollBox1 = named(new QScrollArea(client_), "ScrollBox1", QRect(70, 8, 870, 505));
  ScrollBox1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  ScrollBox1->setFocusPolicy(Qt::NoFocus);
  // The scroll area takes ownership of the new bar and deletes its previous one, so the bar is
  // replaced before its step is set and before anything keeps a pointer to it.
  ScrollBox1->setHorizontalScrollBar(new ui::FixedHeightScrollBar(nullptr, kPlotScrollBarHeight));
  // Has no parent until setWidget() takes it over. It resizes itself to each picture, and the
  // scroll ranges follow its size because the scroll area does not resize its widget.
  Image1 = makeImage(nullptr, "Image1", QRect(0, 0, calc::kPlotWidth, calc::kPlotHeight),
                     ui::Image::Sizing::TakePictureSize);
  ScrollBox1->setWidget(Image1);
  ScrollBox1->horizontalScrollBar()->setSingleStep(kPlotScrollStep);
  ScrollBox1->verticalScrollBar()->setSingleStep(kPlotScrollStep);
  ui::scrollSidewaysByWheel(ScrollBox1);
}

// The axes are Panel1's left strip, as the window paints it, down to the plot picture's last
// row; the temperature is written above it in the axis values' font and colour.
QImage TForm1::plotPictureWithAxes() const {
  constexpr int kHeader = 24;  // [px] the band the temperature is written in
  constexpr int kMargin = 10;  // [px] right of and below the plot
  const QImage plot = plotTools().pictureAsSeen();
  const int frame = ScrollBox1->frameWidth();
  // The plot's top-left corner in client coordinates, inside the scroll box's frame. With a frame
  // 2 px wide it is (70 + 2, 8 + 2) = (72, 10).
  const QPoint plotAt = ScrollBox1->geometry().topLeft() + QPoint(frame, frame);
  // For a plot corner at (72, 10), the picture is 72 + plot width + 10 px wide and 24 + 10 + plot
  // height + 10 px high.
  QImage picture(plotAt.x() + plot.width() + kMargin,
                 kHeader + plotAt.y() + plot.height() + kMargin, QImage::Format_RGB32);
  picture.fill(Panel1->colour());
  QPainter painter(&picture);
  // The region starts at (0, 0), so each pixel of the strip lands exactly kHeader rows lower. The
  // plot is moved down by the same amount, which keeps the tick marks level with the curve.
  Panel1->render(&painter, QPoint(0, kHeader),
                 QRegion(0, 0, plotAt.x(), plotAt.y() + plot.height()), QWidget::DrawChildren);
  painter.drawImage(QPoint(plotAt.x(), kHeader + plotAt.y()), plot);
  painter.setFont(Label1->font());
  painter.setPen(Label1->palette().color(QPalette::WindowText));
  painter.drawText(QRect(plotAt.x(), 0, plot.width(), kHeader), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 K").arg(calculator_.Temperature));
  // Painting has to end before the finished image is read for the conversion.
  painter.end();
  return picture.convertToFormat(QImage::Format_RGB888);
}

// The plot in ScrollBox1 and Image1, reading the calculator's state as each cycle leaves it.
void TForm1::showPlot() { plot_->showIn({this, ScrollBox1, Image1, &calculator_, &separator_}); }

ui::PlotTools& TForm1::plotTools() const { return plot_->tools(); }

void TForm1::createInfoPanel() {
  // Covers the whole client area: GroupBox2 ends at 576 + 473 = 1049 and 528 + 185 = 713, the
  // panel's width and height. It stays hidden until the information page is wanted.
  Panel6 = makePanel(client_, "Panel6", QRect(0, 0, 1049, 713), kInfoGround, ui::Panel::Bevel::None,
                     ui::Panel::Bevel::Raised, kInfoBevelWidth);
  Panel6->hide();
  Image4 = makeImage(Panel6, "Image4", QRect(120, 24, 788, 614));
  Label15 = makeLabel(Panel6, "Label15", QRect(912, 688, 122, 16), tr(kCreditText), FontKey::G);
  Button6 = makeButton(Panel6, "Button6", QRect(464, 664, 105, 25), tr("close"));
}

// Tab visits the window's areas in the order scroll box, input group, result group,
// information panel, plot panel, and each area's controls in their own order. Controls that
// are not tab stops (unchecked radio buttons, hidden ones) are passed over by Qt.
void TForm1::setKeyboardOrder() {
  ui::keepCheckedRadioButtonsAsTabStops(
      this, {RadioButton1, RadioButton2, RadioButton5, RadioButton3, RadioButton4});
  const std::initializer_list<QWidget*> order{RadioButton1, RadioButton2, Edit1,   RadioButton5,
                                              RadioButton3, RadioButton4, Button1, Button3,
                                              Button4,      Button7,      Edit2,   Edit3,
                                              Edit4,        Button6,      Button5, Button2};
  QWidget* previous = nullptr;
  // setTabOrder() only places one widget behind another, so the chain is built from neighbouring
  // pairs, front to back. Linking the pairs in a different sequence could pull apart links already
  // made.
  for (QWidget* widget : order) {
    if (previous) {
      setTabOrder(previous, widget);
    }
    previous = widget;
  }
}

// Names, descriptions and tooltips for screen readers and for learners: every control that
// takes the focus or shows a result says what it is and, for the results, in which unit; its
// tooltip teaches the quantity, its unit and the law behind it. The axis values have no name
// of their own, so that assistive technology reads their text.
void TForm1::describeControls() {
  struct Description {
    QWidget* widget;
    const char* name;
    const char* description;
    const char* toolTip;
  };
  // The table holds the control pointers as they are now, so the controls must have been created
  // before this method runs. QT_TR_NOOP only marks the texts for translation and leaves them
  // untranslated here.
  const Description descriptions[] = {
      {UpDown1, QT_TR_NOOP("Temperature"),
       QT_TR_NOOP("Up and down arrows change the temperature by the step size"),
       QT_TR_NOOP("Raises or lowers the temperature of the black body by the step size.\n"
                  "With the temperature field focused: Up/Down keys or the mouse wheel.")},
      {Edit1, QT_TR_NOOP("Temperature"), QT_TR_NOOP("Temperature in kelvin"),
       QT_TR_NOOP("Temperature of the black body in kelvin (K), 1000 K to 30000 K.\n"
                  "Up/Down change it by the step size, Page Up/Page Down by 1000 K.\n"
                  "Type a whole number and press Enter to go to it at once.")},
      {RadioButton1, QT_TR_NOOP("Step size 10 K"), "",
       QT_TR_NOOP("Each step of the arrows or the Up/Down keys changes the temperature by 10 K.")},
      {RadioButton2, QT_TR_NOOP("Step size 100 K"), "",
       QT_TR_NOOP("Each step of the arrows or the Up/Down keys changes the temperature by 100 K.")},
      {RadioButton5, QT_TR_NOOP("Step size 1000 K"), "",
       QT_TR_NOOP(
           "Each step of the arrows or the Up/Down keys changes the temperature by 1000 K.")},
      {RadioButton3, QT_TR_NOOP("Automatic scaling on"),
       QT_TR_NOOP("Every curve's maximum reaches the top of the axis"),
       QT_TR_NOOP("Automatic scaling: every curve is stretched so that its maximum reaches the\n"
                  "top of the axis, which makes the shapes of the curves easy to compare.")},
      {RadioButton4, QT_TR_NOOP("Automatic scaling off"),
       QT_TR_NOOP("All curves share the scale of the 5800 K curve"),
       QT_TR_NOOP("Fixed scaling: all curves share the scale of the 5800 K curve, so their\n"
                  "heights compare directly; hotter curves rise far out of the picture.")},
      {Button1, QT_TR_NOOP("Sun, 5800 K"), "",
       QT_TR_NOOP("5800 K: the surface of the Sun, which shines brightest in green-blue light.")},
      {Button3, QT_TR_NOOP("Proxima Centauri, 3040 K"), "",
       QT_TR_NOOP("3040 K: the surface of Proxima Centauri, a cool red dwarf and the star\n"
                  "nearest to the Sun.")},
      {Button4, QT_TR_NOOP("Regulus, 13000 K"), "",
       QT_TR_NOOP("13000 K: the surface of Regulus, a hot blue-white star.")},
      {Button7, QT_TR_NOOP("Light bulb, 2500 K"), "",
       QT_TR_NOOP("2500 K: the glowing filament of an incandescent light bulb.")},
      {Edit2, QT_TR_NOOP("Wavelength of the maximum"),
       QT_TR_NOOP("Wavelength of the maximum in nanometres"),
       QT_TR_NOOP("Wavelength at which the body radiates most, in nanometres (nm).\n"
                  "Wien's displacement law: maximum wavelength = 2.8978 mm·K ÷ temperature.")},
      {Edit3, QT_TR_NOOP("Total radiated power"),
       QT_TR_NOOP("Total radiated power in megawatts per square metre"),
       QT_TR_NOOP("Power radiated by each square metre of the surface, over all wavelengths,\n"
                  "in megawatts per square metre (MW/m²).\n"
                  "Stefan–Boltzmann law: power = 5.67 × 10⁻⁸ W/(m²·K⁴) × temperature⁴.")},
      {Edit4, QT_TR_NOOP("Visible share"),
       QT_TR_NOOP("Share of the total power radiated between 380 nm and 750 nm, in percent"),
       QT_TR_NOOP("Share of the total radiated power that falls into the visible band,\n"
                  "from 380 nm (violet) to 750 nm (red), in percent (%).")},
      {Label1, "",
       QT_TR_NOOP("Top value of the vertical axis: spectral exitance at the top tick, in units "
                  "of the maximum at 5800 K"),
       QT_TR_NOOP("Spectral exitance at the top tick, as a multiple of the highest value\n"
                  "of the 5800 K curve.")},
      {Label2, "",
       QT_TR_NOOP("Middle value of the vertical axis: spectral exitance at the middle tick, in "
                  "units of the maximum at 5800 K"),
       QT_TR_NOOP("Spectral exitance at the middle tick, as a multiple of the highest value\n"
                  "of the 5800 K curve.")},
      {Shape8, QT_TR_NOOP("Overall colour"), "",
       QT_TR_NOOP("The colour in which the body glows, estimated from its temperature by a fit.\n"
                  "It is an estimate: the colour seen also depends on the eye, the brightness\n"
                  "and the screen, and very cool bodies glow too faintly to be seen at all.")},
      {Image1, QT_TR_NOOP("Spectral exitance curve"),
       QT_TR_NOOP("The curve over wavelength from 10 nm to 5000 nm, the visible spectrum under it"),
       QT_TR_NOOP("Spectral exitance: the power radiated per square metre and per metre of\n"
                  "wavelength, from 10 nm to 5000 nm (Planck's law). The coloured band is the\n"
                  "visible spectrum. The scroll bar or the mouse wheel moves along it.")},
      {Button5, QT_TR_NOOP("Information"),
       QT_TR_NOOP("Shows a page on the physics behind the curve"),
       QT_TR_NOOP("Shows a page on the physics behind the curve.")},
      {Button6, QT_TR_NOOP("Close the information"), "",
       QT_TR_NOOP("Hides the information page again (Escape does the same).")},
      {Button2, QT_TR_NOOP("End the program"), "", QT_TR_NOOP("Ends the program.")},
  };
  // An empty entry means that the control has no such text; it becomes an empty string without a
  // lookup in the translations.
  const auto translated = [](const char* text) { return *text != '\0' ? tr(text) : QString(); };
  for (const Description& d : descriptions) {
    d.widget->setAccessibleName(translated(d.name));
    d.widget->setAccessibleDescription(translated(d.description));
    d.widget->setToolTip(translated(d.toolTip));
  }
}

// Each caption is the accessible label of the field or figure it names, so that a screen
// reader reads "total radiated power" with Edit3.
void TForm1::nameFieldsByTheirCaptions() {
  // A label has one buddy, but a field may be the buddy of several labels. Edit2 and Edit4 appear
  // twice because their captions are split over two lines.
  const std::pair<ui::Label*, QWidget*> captions[] = {
      {Label6, Edit1},  {Label9, Edit2},  {Label10, Edit2},  {Label14, Edit3},
      {Label13, Edit4}, {Label17, Edit4}, {Label12, Shape8},
  };
  for (const auto& [caption, field] : captions) {
    caption->setBuddy(field);
  }
}

// Restoring the window from the maximised state never gives a window larger than the
// screen's available area: its frame is made to fit inside that area.
void TForm1::fitRestoredWindowToScreen() {
  const QScreen* shownOn = screen();
  // In the maximised, full-screen and minimised states the window's size is not its restored one,
  // so nothing is fitted then.
  if (shownOn == nullptr ||
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
    return;
  }
  const QRect frame = frameGeometry();
  const QRect fitted = ui::fitWithin(frame, shownOn->availableGeometry());
  if (fitted != frame) {
    // setGeometry() takes the rectangle without the window frame, so the frame's thickness is
    // measured on each side and removed from the fitted one. With borders of 8 px at the sides and
    // bottom and 31 px at the top, a fitted frame of 1000 x 700 gives a geometry of 984 x 661.
    const QMargins border(geometry().left() - frame.left(), geometry().top() - frame.top(),
                          frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
    setGeometry(fitted.marginsRemoved(border));
  }
}

void TForm1::loadPictures() {
  Image2->setPicture(ui::builtInPicture(kAxisCaptionPicture));
  // Decoded when "Info" first shows it, if ever, and not at start.
  Image4->setPictureLoader(ui::builtInPictureLoader(kInfoSheetPicture));
  setWindowIcon(ui::builtInIcon(kIconPicture));
}

std::int16_t TForm1::spinPosition() { return UpDown1->position(); }

// Asking one button is enough, since RadioButton3 and RadioButton4 exclude each other on Panel2.
bool TForm1::automaticScalingChosen() { return RadioButton3->isChecked(); }

// Returns the symbol read at construction, so a later change of the regional settings does not mix
// two separators in one run.
std::string TForm1::decimalSeparator() { return separator_; }

void TForm1::setOverallColor(std::uint32_t colour) {
  // The red value is in the low byte: 0x00FF8040 gives red 64, green 128 and blue 255. The
  // accessible description then reads "Red 64, green 128, blue 255 (#4080FF)", which puts into
  // words what the circle shows only as a colour.
  const QColor shown = ui::fromPackedBgr(colour);
  Shape8->setBrushColour(shown);
  Shape8->setAccessibleDescription(tr("Red %1, green %2, blue %3 (%4)")
                                       .arg(shown.red())
                                       .arg(shown.green())
                                       .arg(shown.blue())
                                       .arg(shown.name(QColor::HexRgb).toUpper()));
}

void TForm1::setDisplayText(calc::DisplayText field, const std::string& text) {
  // The calculator's text is not shown directly: ShownText() makes the displayed form from it,
  // given the field, whether the plot is logarithmic, and the decimal separator. The switch has no
  // default, so a new kind of text appears nowhere until it gets a case.
  const QString shown = QString::fromStdString(
      calc::ShownText(calculator_, field, text, plotTools().logarithmic(), separator_));
  switch (field) {
    case calc::DisplayText::Temperature:
      // The temperature goes through typedTemperature_ and not straight into Edit1, so that object
      // must exist before the first temperature text arrives.
      typedTemperature_->showApplied(shown);
      break;
    case calc::DisplayText::PeakWavelength:
      Edit2->setText(shown);
      break;
    case calc::DisplayText::TotalPower:
      Edit3->setText(shown);
      break;
    case calc::DisplayText::VisibleShare:
      Edit4->setText(shown);
      break;
    case calc::DisplayText::TopAxisValue:
      Label1->setText(shown);
      break;
    case calc::DisplayText::MiddleAxisValue:
      Label2->setText(shown);
      break;
  }
}

void TForm1::drawCurve(const calc::CurvePointTable& points) { plot_->drawCurve(points); }

// Handles user input as well as repaints, so other handlers of this window can run before the call
// returns. Code that calls it must expect the controls' state to have changed afterwards.
void TForm1::processPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
