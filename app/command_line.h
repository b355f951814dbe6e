// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line. It is read before any Qt application object exists, and Qt
// is then given only the program's name: Qt's own options (-reverse, -style,
// -qwindowtitle, -platform, …) are unknown options here and change nothing.
//
//   vareldo-curve [--temperature K] [--scaling auto|fixed]
//                 [--export-png FILE] [--export-csv FILE]      (FILE "-": standard output)
//                 [--csv-style plain|locale] [--with-axes] [--lesson FILE | FILE.vcurve]
//                 [--projector] [--band FROM:TO] [--export-sound FILE]
//   vareldo-curve --help | --version

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "calc/band.h"
#include "calc/lesson.h"
#include "ui/start_state.h"

namespace app {

// The file name that stands for standard output in --export-png and --export-csv.
inline constexpr const char* kStandardOutputName = "-";

struct CommandLine {
  enum class Action {
    OpenWindow,  // open the window in the start state
    Export,      // write the files without a window
    ShowText,    // print `text` (help or version) and end with status 0
    Fail,        // print `text`, a one-line message, and end with status 2
  };
  Action action = Action::OpenWindow;
  ui::StartState start;
  std::optional<calc::Lesson>
      lesson;                      // the lesson opened, whose temperature and scaling `start` has
  QString pngPath;                 // empty: no picture to write
  QString csvPath;                 // empty: no values to write
  QString soundPath;               // empty: no sound to write
  bool regionalCsv = false;        // the values in the form of the user's region's spreadsheets
  bool withAxes = false;           // the picture with the window's axes around it
  bool logarithmic = false;        // the picture and the axis values in the logarithmic view
  bool projector = false;          // the window opens in its projector view
  std::optional<calc::Band> band;  // the band whose power is printed with the values
  // The export's picture takes the window's widgets: its axes, or a lesson's kept curves with
  // their labels.
  bool exportNeedsWidgets() const {
    return action == Action::Export && !pngPath.isEmpty() &&
           (withAxes || (lesson && !lesson->kept.empty()));
  }
  QString text;
};

class CommandLineParser {
  Q_DECLARE_TR_FUNCTIONS(CommandLineParser)

 public:
  // Reads the arguments; the first is the program's name.
  static CommandLine parse(const QStringList& arguments);
  // Reads the arguments of main(), in the local 8-bit encoding. An argument whose bytes are
  // not text in that encoding is refused: a file could not be named by exactly its bytes.
  static CommandLine parse(int argc, char** argv);
  static QString helpText();
  static QString versionText();
};

// Whether a window could be opened: a display of X11 or Wayland, or a platform chosen
// through QT_QPA_PLATFORM.
bool displayAvailable();
// The one-line message for a start without a display and without an export option.
QString noDisplayMessage();
// The one-line message for a display that is named but cannot be opened.
QString displayFailedMessage();

}  // namespace app
