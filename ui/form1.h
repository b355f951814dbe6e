// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one window. Every control is a public member named as the layout names it
// (and carries that name as its objectName), so that the handlers and the recalculation
// reach it directly. Controls sit at fixed pixel positions in a client area of
// 1049 × 713; while the window is smaller than that, the window scrolls it.
//
// The window is the calculator's port: the cycle reads the spin control and the scaling
// switch through it and writes the texts and the circle colour, and hands each new curve to
// the plot (ui::PlotView), which the window builds over ScrollBox1 and Image1. Its
// construction ends with FormCreate, which sets up the calculator, takes the plot's plotter
// and runs the first cycle, so the window first shows the results for the laid-out
// temperature.
//
// The handlers are bound only after the layout is built, so none runs while it loads. Each
// runs on the GUI thread to its end; the event pump of a general recalculation is the one
// place where another handler can run inside it, on the same calculator state.

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSize>
#include <QWidget>
#include <memory>

#include "calc/calculator.h"
#include "calc/lesson.h"
#include "plot/run_length_picture.h"
#include "ui/controls.h"
#include "ui/start_state.h"
#include "ui/up_down.h"

namespace ui {
class PlotTools;
class PlotView;
class TypedTemperature;
class ProjectorView;
}  // namespace ui

class TForm1 : public QWidget, public calc::CalculatorPort {
  Q_OBJECT

 public:
  static constexpr QSize kClientSize{1049, 713};              // [px] the controls' area
  static constexpr QRect kNormalBounds{11, 287, 1155, 1398};  // [px] restored window
  static constexpr int kPlotScrollStep = 8;                   // [px] per scroll-arrow click
  static constexpr const char* kWindowTitle = "VARELDO CURVE";

  // Opens at the start state's temperature and scaling mode, by default 5800 K, automatic.
  explicit TForm1(QWidget* parent = nullptr, const ui::StartState& start = {});
  // The same over the plot picture `background` in place of the built-in one. A picture of
  // another size than the plot's is reported when the window opens, and the window opens
  // without a curve.
  TForm1(QWidget* parent, const ui::StartState& start, plot::RunLengthPicture background);
  ~TForm1() override;

  // Event handlers, one per bound event.
  void FormCreate();
  void FormActivate();
  void UpDown1Click(ui::UpDown::Button button);
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton5Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void Button1Click();
  void Button3Click();
  void Button4Click();
  void Button7Click();
  void Button5Click();
  void Button6Click();
  void Button2Click();

  // The calculator's state as the last cycle left it.
  const calc::CalculatorState& calculatorState() const { return calculator_; }
  // The plot's readout, kept curves and exports.
  ui::PlotTools& plotTools() const;

  // Lessons: the window's state as one; opening the lesson file at `path` (a file that is not
  // one is reported, and nothing changes); and putting a lesson's state into effect, the
  // temperature, the scaling, the kept curves and the plot's position through one cycle, its
  // title into the window's caption. A lesson's language applies when it opens the program.
  calc::Lesson currentLesson() const;
  // The plot picture as "Save picture" writes it, with the axes as the window shows them
  // left of it (the axis caption, the axis values and their ticks), the wavelength scale in it,
  // and the temperature above it.
  QImage plotPictureWithAxes() const;
  // The projector view: the whole client area scaled to fill the screen, its pictures smoothed,
  // the readout and the kept curves' labels larger; switched off, the window is as before it.
  void setProjectorView(bool on);
  bool inProjectorView() const { return projector_ != nullptr; }
  void openLesson(const QString& path);
  void applyLesson(const calc::Lesson& lesson);

  // The widget that holds the controls; positions are relative to it.
  QWidget* clientArea() const { return client_; }
  // The window's own scrolling, active while the window is smaller than the client area.
  QScrollArea* formScroller() const { return scroller_; }

  // The plot area.
  ui::Panel* Panel1 = nullptr;
  ui::Shape* Shape4 = nullptr;
  ui::Shape* Shape2 = nullptr;
  ui::Shape* Shape3 = nullptr;
  ui::Label* Label1 = nullptr;
  ui::Label* Label2 = nullptr;
  ui::Label* Label3 = nullptr;
  ui::Image* Image2 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button2 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  ui::Image* Image1 = nullptr;

  // The result group.
  ui::GroupBox* GroupBox2 = nullptr;
  ui::Panel* Panel5 = nullptr;
  ui::Label* Label9 = nullptr;
  ui::Label* Label10 = nullptr;
  ui::Label* Label11 = nullptr;
  ui::Edit* Edit2 = nullptr;
  ui::Panel* Panel7 = nullptr;
  ui::Label* Label14 = nullptr;
  ui::Label* Label16 = nullptr;
  ui::Label* Label13 = nullptr;
  ui::Label* Label17 = nullptr;
  ui::Edit* Edit3 = nullptr;
  ui::Edit* Edit4 = nullptr;
  ui::Panel* Panel8 = nullptr;
  ui::Label* Label12 = nullptr;
  ui::Shape* Shape8 = nullptr;

  // The input group.
  ui::GroupBox* GroupBox1 = nullptr;
  ui::Panel* Panel3 = nullptr;
  ui::Label* Label6 = nullptr;
  ui::Label* Label7 = nullptr;
  ui::Label* Label5 = nullptr;
  ui::UpDown* UpDown1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  ui::Edit* Edit1 = nullptr;
  QRadioButton* RadioButton5 = nullptr;
  ui::Panel* Panel2 = nullptr;
  ui::Label* Label4 = nullptr;
  ui::Label* Label8 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  ui::Panel* Panel4 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button7 = nullptr;

  // The information panel.
  ui::Panel* Panel6 = nullptr;
  ui::Image* Image4 = nullptr;
  ui::Label* Label15 = nullptr;
  QPushButton* Button6 = nullptr;

 protected:
  // calc::CalculatorPort: used by the cycle, reached from outside through the port.
  std::int16_t spinPosition() override;
  bool automaticScalingChosen() override;
  std::string decimalSeparator() override;
  void setOverallColor(std::uint32_t colour) override;
  void setDisplayText(calc::DisplayText field, const std::string& text) override;
  void drawCurve(const calc::CurvePointTable& points) override;
  void processPendingEvents() override;

  bool event(QEvent* event) override;
  // A lesson file dropped on the window opens.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createFormScroller();
  void createPlotPanel();
  void createResultGroup();
  void createInputGroup();
  void createPlotScrollBox();
  void createInfoPanel();
  void setKeyboardOrder();
  void describeControls();
  void showPlot();
  void nameFieldsByTheirCaptions();
  void trackFocusBeforeInfo();
  void returnFocusAfterInfo();
  void fitRestoredWindowToScreen();
  void loadPictures();
  void bindHandlers();
  void runFormCreate();
  void Recalculate();
  void applyScalingSwitch();           // the mode from the "on" button, then a cycle
  void choosePreset(int temperature);  // [K] the spin control to it, then a cycle
  void bindWindowTools();

  ui::StartState start_;
  QScrollArea* scroller_ = nullptr;
  QWidget* client_ = nullptr;
  calc::CalculatorState calculator_;
  std::string separator_;   // the user's decimal separator, UTF-8
  bool activated_ = false;  // FormActivate has run
  bool shown_ = false;      // the window has been shown once

  QPointer<QWidget> lastFocusBesideInfo_;  // the latest focus in the window other than "Info"
  QPointer<QWidget> focusBeforeInfo_;      // where "close" returns the focus
  ui::TypedTemperature* typedTemperature_ = nullptr;  // owned by Edit1
  ui::ProjectorView* projector_ = nullptr;            // while the projector view is on
  Qt::WindowStates stateBeforeProjector_;
  QRect geometryBeforeProjector_;
  // The title and the language of the lesson last opened, kept when the lesson is saved again.
  std::string lessonTitle_;
  std::string lessonLanguage_;
  // Last, so that it goes first, while every control still stands.
  std::unique_ptr<ui::PlotView> plot_;
};

// The window, valid from the start of its construction until it is destroyed.
extern TForm1* Form1;
