// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the window as laid out, for the browser edition to build the same window from: every
// named control in stacking order with its kind, its parent, its box in pixels relative to
// that parent, its font and colours, and its words in English and in every language the
// program speaks.
//
// Regenerate (from the repository root, after building):
//     build/tools/window_layout/make_window_layout web
// writes web/window_layout.json: the output folder comes first, as for the picture generators.
// The fonts the window uses (scripts/setup.sh) must be installed.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextStream>
#include <memory>
#include <utility>

#include "calc/plot_geometry.h"
#include "calc/window_choices.h"
#include "ui/controls.h"
#include "ui/fault_message.h"
#include "ui/form1.h"
#include "ui/lesson_file.h"
#include "ui/plot_view/curve_explorer.h"
#include "ui/plot_view/trials_window.h"
#include "ui/translation.h"
#include "ui/typed_temperature.h"
#include "ui/up_down.h"

namespace {

// The window's controls: the named descendants of its laid-out area, parents before children
// and siblings bottom to top, as they stack.
QList<QWidget*> namedControls(const TForm1& form) {
  QList<QWidget*> controls;
  for (QWidget* widget : form.clientArea()->findChildren<QWidget*>()) {
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))) {
      controls.append(widget);
    }
  }
  return controls;
}

// The nearest named ancestor inside the laid-out area; null for a control placed on the area.
QWidget* namedParent(const TForm1& form, const QWidget* widget) {
  for (QWidget* parent = widget->parentWidget(); parent != form.clientArea();
       parent = parent->parentWidget()) {
    if (!parent->objectName().isEmpty() && !parent->objectName().startsWith(QLatin1String("qt_"))) {
      return parent;
    }
  }
  return nullptr;
}

QString colourName(const QColor& colour) { return colour.name(QColor::HexRgb); }

// The kind of control, and the colours only that kind has; none for the plot's own layers.
void describeKind(const QWidget* widget, QJsonObject& control) {
  if (const auto* panel = qobject_cast<const ui::Panel*>(widget)) {
    control[QStringLiteral("kind")] = QStringLiteral("panel");
    control[QStringLiteral("background")] = colourName(panel->colour());
    control[QStringLiteral("bevel")] = panel->raisedWidth();
  } else if (const auto* box = qobject_cast<const ui::GroupBox*>(widget)) {
    control[QStringLiteral("kind")] = QStringLiteral("group");
    control[QStringLiteral("background")] = colourName(box->colour());
  } else if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
    control[QStringLiteral("kind")] = QStringLiteral("label");
    control[QStringLiteral("background")] = colourName(label->background());
    if (label->buddy() != nullptr) {
      control[QStringLiteral("captionOf")] = label->buddy()->objectName();
    }
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    control[QStringLiteral("kind")] = QStringLiteral("edit");
    control[QStringLiteral("readOnly")] = edit->isReadOnly();
  } else if (qobject_cast<const QRadioButton*>(widget) != nullptr) {
    control[QStringLiteral("kind")] = QStringLiteral("radio");
    control[QStringLiteral("checked")] = qobject_cast<const QRadioButton*>(widget)->isChecked();
    control[QStringLiteral("group")] = widget->parentWidget()->objectName();
  } else if (qobject_cast<const QPushButton*>(widget) != nullptr) {
    control[QStringLiteral("kind")] = QStringLiteral("button");
  } else if (const auto* shape = qobject_cast<const ui::Shape*>(widget)) {
    const bool circle = shape->figure() == ui::Shape::Figure::Circle;
    control[QStringLiteral("kind")] =
        circle ? QStringLiteral("circle") : QStringLiteral("rectangle");
    control[QStringLiteral("background")] = colourName(shape->brushColour());
    control[QStringLiteral("pen")] = colourName(shape->penColour());
  } else if (qobject_cast<const ui::Image*>(widget) != nullptr) {
    control[QStringLiteral("kind")] = QStringLiteral("image");
  } else if (const auto* scrollBox = qobject_cast<const QScrollArea*>(widget)) {
    control[QStringLiteral("kind")] = QStringLiteral("scrollbox");
    control[QStringLiteral("frame")] = scrollBox->frameWidth();
    control[QStringLiteral("step")] = scrollBox->horizontalScrollBar()->singleStep();
  } else if (qobject_cast<const ui::UpDown*>(widget) != nullptr) {
    control[QStringLiteral("kind")] = QStringLiteral("updown");
  }
}

// The words a control shows or says, in the language in effect.
QJsonObject wordsOf(const QWidget* widget) {
  QJsonObject words;
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    text = label->text();
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    text = button->text();
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    text = edit->text();
  }
  words[QStringLiteral("text")] = text;
  words[QStringLiteral("toolTip")] = widget->toolTip();
  words[QStringLiteral("accessibleName")] = widget->accessibleName();
  words[QStringLiteral("accessibleDescription")] = widget->accessibleDescription();
  return words;
}

QJsonObject describe(const TForm1& form, const QWidget* widget) {
  QJsonObject control;
  control[QStringLiteral("id")] = widget->objectName();
  const QWidget* parent = namedParent(form, widget);
  control[QStringLiteral("parent")] = parent ? QJsonValue(parent->objectName()) : QJsonValue();
  const QPoint origin =
      parent ? widget->mapTo(parent, QPoint(0, 0)) : widget->mapTo(form.clientArea(), QPoint(0, 0));
  control[QStringLiteral("box")] =
      QJsonArray{origin.x(), origin.y(), widget->width(), widget->height()};
  // Shown with its parent: a control on a hidden panel shows with the panel.
  control[QStringLiteral("visible")] = widget->isVisibleTo(widget->parentWidget());
  describeKind(widget, control);
  const QFontInfo font(widget->font());
  control[QStringLiteral("font")] = QJsonObject{{QStringLiteral("family"), font.family()},
                                                {QStringLiteral("pixelSize"), font.pixelSize()},
                                                {QStringLiteral("bold"), font.bold()},
                                                {QStringLiteral("italic"), font.italic()}};
  control[QStringLiteral("colour")] = colourName(widget->palette().color(widget->foregroundRole()));
  return control;
}

// The page's own words, beyond the window's (the browser edition's end screen and notices),
// and the window's words the page formats itself; translated from the same sources.
struct Message {
  const char* key;
  const char* context;
  const char* source;
};
constexpr const char* kPage = "Page";
constexpr Message kPageMessages[] = {
    {"ended", kPage, QT_TRANSLATE_NOOP("Page", "Vareldo Curve has ended.")},
    {"startAgain", kPage, QT_TRANSLATE_NOOP("Page", "Start again")},
    {"ok", kPage, QT_TRANSLATE_NOOP("Page", "OK")},
    //: A notice under the window; %1 lists the refused parts of the page's address.
    {"ignored", kPage,
     QT_TRANSLATE_NOOP("Page", "Ignored in the address: %1. The default is shown instead.")},
    //: "temperature" is the address's parameter name and stays as it is.
    {"badTemperature", kPage, QT_TRANSLATE_NOOP("Page", "temperature (%1 to %2 K)")},
    //: "scaling", "auto" and "fixed" are the address's words and stay as they are.
    {"badScaling", kPage, QT_TRANSLATE_NOOP("Page", "scaling (auto or fixed)")},
    //: "lang" is the address's parameter name; %1 lists the languages.
    {"badLanguage", kPage, QT_TRANSLATE_NOOP("Page", "lang (%1)")},
    //: "kept" is the address's parameter name; %1 is how many, %2 and %3 the range's ends.
    {"badKept", kPage,
     QT_TRANSLATE_NOOP("Page", "kept (up to %1 temperatures from %2 to %3 K, each once)")},
    //: "scroll" is the address's parameter name; %1 and %2 are the range's ends.
    {"badScroll", kPage, QT_TRANSLATE_NOOP("Page", "scroll (%1 to %2)")},
    //: The plot's menu: the page's address with its state, for a lesson link.
    {"copyLink", kPage, QT_TRANSLATE_NOOP("Page", "Copy link to this view")},
    //: A notice under the window; %1 is the address.
    {"linkCopied", kPage, QT_TRANSLATE_NOOP("Page", "Link to this view, copied: %1")},
    //: A notice under the window where the browser lets nothing be copied; %1 is the address.
    {"linkShown", kPage, QT_TRANSLATE_NOOP("Page", "Link to this view: %1")},
    //: The plot's menu: the plot picture with the axes and the temperature around it.
    {"savePictureWithAxes", kPage, QT_TRANSLATE_NOOP("Page", "Save picture with the axes…")},
    //: The trials' window: the table as CSV with the decimal separator of the user's region.
    {"saveRegionalTable", kPage,
     QT_TRANSLATE_NOOP("Page", "Save table for this region's spreadsheets…")},
    {"close", kPage, QT_TRANSLATE_NOOP("Page", "Close")},
    //: The plot's menu: the values as CSV with the decimal separator of the user's region.
    {"saveRegionalValues", kPage,
     QT_TRANSLATE_NOOP("Page", "Save values for this region's spreadsheets…")},
    {"colour", "TForm1", "Red %1, green %2, blue %3 (%4)"},
    {"keep", "ui::PlotTools", "&Keep this curve"},
    {"clearKept", "ui::PlotTools", "C&lear kept curves"},
    {"copyPicture", "ui::PlotTools", "&Copy picture"},
    {"savePicture", "ui::PlotTools", "&Save picture…"},
    {"saveValues", "ui::PlotTools", "Save &values…"},
    {"openLesson", "ui::PlotTools", "&Open lesson…"},
    {"saveLesson", "ui::PlotTools", "Save less&on…"},
    {"projector", "ui::PlotTools", "&Projector view"},
    {"recordTrial", "ui::PlotTools", "&Record this trial"},
    {"trials", "ui::TrialsWindow", "Trials"},
    {"saveTable", "ui::TrialsWindow", "&Save table…"},
    {"clearTrials", "ui::TrialsWindow", "C&lear"},
    {"explore", "ui::PlotTools", "&Explore the curve"},
    {"play", "ui::PlotTools", "Pl&ay the curve"},
    {"band", "ui::PlotTools", "&Band markers"},
    {"logarithmic", "ui::PlotTools", "Lo&garithmic view"},
    {"position", "ui::CurveExplorer",
     "%1 nm, %2 W per square metre per nanometre, %3 % of the maximum"},
    {"here", "ui::CurveExplorer", "%1; here: %2"},
    {"landmarksJoin", "ui::CurveExplorer", ", "},
    {"bandBox", "ui::CurveExplorer", "Band from %1 to %2 nm\n%3 W/m²\n%4 % of the total power"},
    {"cursorName", "ui::CurveExplorer", "Cursor on the curve"},
    {"bandStartName", "ui::CurveExplorer", "Start of the marked band"},
    {"bandEndName", "ui::CurveExplorer", "End of the marked band"},
    {"bandBoxName", "ui::CurveExplorer", "Power in the marked band"},
    {"noSound", "ui::CurvePlayer",
     "No sound device can play the curve's sounds, so they stay silent. Everything else works "
     "as before."},
    {"readout", "ui::ReadoutBox", "%1 nm\n%2 W/(m²·nm)\n%3 % of the maximum"},
    {"readoutName", "ui::ReadoutBox", "Value under the pointer"},
    {"keptLabel", "ui::KeptCurvesOverlay", "%1 K"},
    {"along", "ui::PlotView", "Position along the plot"},
    {"alongDescription", "ui::PlotView",
     "Wavelengths from %1 nm to %2 nm shown. Left and Right, Page Up and Page Down, Home and End "
     "move along the plot."},
};

// The page's messages in the language in effect, by key; with them the calculator's faults:
// `faults` the message of each kind of fault and `computations` the words for each thing the
// calculator computes, in the order of their enumerations; and a typed temperature's reasons
// for not being taken, `temperatureFaults` by calc::TemperatureFault, with `temperatureKept`;
// and a lesson file's, `lessonFaults` by calc::LessonFault, with `lessonNotOpened`; and the
// names of the curve's landmarks, `landmarks` by calc::Landmark.
QJsonObject pageMessages() {
  QJsonObject messages;
  for (const Message& message : kPageMessages) {
    messages[QLatin1String(message.key)] =
        QCoreApplication::translate(message.context, message.source);
  }
  QJsonArray faults;
  for (const calc::Fault fault :
       {calc::Fault::Overflow, calc::Fault::DivisionByZero, calc::Fault::InvalidOperation}) {
    faults.append(ui::faultTemplate(fault));
  }
  messages[QStringLiteral("faults")] = faults;
  QJsonArray computations;
  for (int computation = 0; computation <= static_cast<int>(calc::kLastComputation);
       ++computation) {
    computations.append(ui::computationWords(static_cast<calc::Computation>(computation)));
  }
  messages[QStringLiteral("computations")] = computations;
  QJsonArray temperatureFaults;
  for (const calc::TemperatureFault fault :
       {calc::TemperatureFault::None, calc::TemperatureFault::Empty,
        calc::TemperatureFault::NotWholeNumber, calc::TemperatureFault::BelowRange,
        calc::TemperatureFault::AboveRange}) {
    temperatureFaults.append(ui::TypedTemperature::faultTemplate(fault));
  }
  messages[QStringLiteral("temperatureFaults")] = temperatureFaults;
  messages[QStringLiteral("temperatureKept")] = ui::TypedTemperature::keptTemplate();
  QJsonArray lessonFaults;
  for (const calc::LessonFault fault :
       {calc::LessonFault::None, calc::LessonFault::TooLarge, calc::LessonFault::NotText,
        calc::LessonFault::Damaged, calc::LessonFault::NotALesson, calc::LessonFault::NewerVersion,
        calc::LessonFault::MissingField, calc::LessonFault::UnknownField,
        calc::LessonFault::InvalidField}) {
    lessonFaults.append(ui::LessonFile::faultTemplate(fault));
  }
  messages[QStringLiteral("lessonFaults")] = lessonFaults;
  messages[QStringLiteral("lessonNotOpened")] = ui::LessonFile::notOpenedTemplate();
  messages[QStringLiteral("trialColumns")] =
      QJsonArray::fromStringList(ui::TrialsWindow::columnTitles());
  QJsonArray landmarks;
  for (const calc::Landmark landmark :
       {calc::Landmark::Maximum, calc::Landmark::VisibleStart, calc::Landmark::VisibleEnd,
        calc::Landmark::BandStart, calc::Landmark::BandEnd}) {
    landmarks.append(ui::landmarkName(landmark));
  }
  messages[QStringLiteral("landmarks")] = landmarks;
  return messages;
}

// The controls Tab visits, in the window's focus chain from its laid-out area on (the chain is
// a circle): each named control that takes the focus by Tab, and every radio button, of which
// Tab visits only the checked one of a group.
QJsonArray tabOrderOf(const TForm1& form) {
  QJsonArray order;
  QWidget* widget = form.clientArea();
  while ((widget = widget->nextInFocusChain()) != form.clientArea()) {
    const bool tabStop = (widget->focusPolicy() & Qt::TabFocus) ||
                         qobject_cast<const QRadioButton*>(widget) != nullptr;
    if (form.clientArea()->isAncestorOf(widget) && tabStop && !widget->objectName().isEmpty() &&
        !order.contains(widget->objectName())) {
      order.append(widget->objectName());
    }
  }
  return order;
}

// The colours of the window's palette that its controls are drawn with.
QJsonObject paletteOf(const QPalette& palette) {
  static constexpr std::pair<const char*, QPalette::ColorRole> kRoles[] = {
      {"window", QPalette::Window},
      {"windowText", QPalette::WindowText},
      {"base", QPalette::Base},
      {"text", QPalette::Text},
      {"button", QPalette::Button},
      {"buttonText", QPalette::ButtonText},
      {"light", QPalette::Light},
      {"midlight", QPalette::Midlight},
      {"mid", QPalette::Mid},
      {"dark", QPalette::Dark},
      {"shadow", QPalette::Shadow},
      {"highlight", QPalette::Highlight},
      {"highlightedText", QPalette::HighlightedText}};
  QJsonObject colours;
  for (const auto& [name, role] : kRoles) {
    colours[QLatin1String(name)] = colourName(palette.color(role));
  }
  return colours;
}

// Every control's words in the language in effect, by control.
QJsonObject wordsOfWindow() {
  TForm1 form;
  QJsonObject words;
  for (const QWidget* widget : namedControls(form)) {
    words[widget->objectName()] = wordsOf(widget);
  }
  return words;
}

QJsonObject describeWindow() {
  QJsonObject window;
  QJsonArray controls;
  {
    TForm1 form;
    window[QStringLiteral("size")] =
        QJsonArray{form.clientArea()->width(), form.clientArea()->height()};
    window[QStringLiteral("palette")] = paletteOf(form.clientArea()->palette());
    const QStyle* style = form.style();
    window[QStringLiteral("arrowRepeat")] =
        QJsonArray{style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold),
                   style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate)};
    window[QStringLiteral("groupFrameTop")] = ui::GroupBox::kFrameTop;
    window[QStringLiteral("tabOrder")] = tabOrderOf(form);
    window[QStringLiteral("temperatures")] =
        QJsonObject{{QStringLiteral("lowest"), calc::kLowestTemperature},
                    {QStringLiteral("highest"), calc::kHighestTemperature},
                    {QStringLiteral("default"), calc::kDefaultTemperature}};
    window[QStringLiteral("lessons")] =
        QJsonObject{{QStringLiteral("keptCapacity"), int{calc::kKeptCurveCapacity}},
                    {QStringLiteral("maxBytes"), int{calc::kLessonMaxBytes}},
                    {QStringLiteral("maxScroll"), calc::kPlotWidth},
                    {QStringLiteral("suffix"), QLatin1String(ui::kLessonSuffix)}};
    for (const QWidget* widget : namedControls(form)) {
      const QJsonObject control = describe(form, widget);
      if (control.contains(QStringLiteral("kind"))) {
        controls.append(control);
      }
    }
  }
  window[QStringLiteral("controls")] = controls;
  QJsonObject languages;
  QJsonObject messages;
  languages[QStringLiteral("en")] = wordsOfWindow();
  messages[QStringLiteral("en")] = pageMessages();
  for (const QString& language : ui::availableLanguages()) {
    ui::installTranslation(language);
    languages[language] = wordsOfWindow();
    messages[language] = pageMessages();
  }
  ui::installTranslation(QString());
  window[QStringLiteral("words")] = languages;
  window[QStringLiteral("messages")] = messages;
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 2) {
    QTextStream(stderr) << "usage: make_window_layout OUTPUT_FOLDER\n";
    return 2;
  }
  QFile output(QDir(arguments[1]).filePath(QStringLiteral("window_layout.json")));
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    QTextStream(stderr) << "cannot write " << output.fileName() << ": " << output.errorString()
                        << '\n';
    return 1;
  }
  output.write(QJsonDocument(describeWindow()).toJson(QJsonDocument::Indented));
  return output.error() == QFileDevice::NoError ? 0 : 1;
}
