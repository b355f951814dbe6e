// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/headless_export.h"

#include <QLocale>
#include <algorithm>
#include <ostream>
#include <variant>
#include <vector>

#include "calc/curve_sound.h"
#include "calc/number_text.h"
#include "plot/curve_plotter.h"
#include "ui/built_in_pictures.h"
#include "ui/controls.h"
#include "ui/decimal_separator.h"
#include "ui/export.h"
#include "ui/fault_message.h"
#include "ui/form1.h"
#include "ui/plot_view/kept_curves.h"
#include "ui/plot_view/plot_tools.h"

namespace app {

namespace {

// The names of the printed values, in the order they are printed.
struct PrintedText {
  const char* name;
  calc::DisplayText field;
};
constexpr PrintedText kPrintedTexts[] = {
    {"temperature_K", calc::DisplayText::Temperature},
    {"peak_wavelength_nm", calc::DisplayText::PeakWavelength},
    {"total_power_MW_per_m2", calc::DisplayText::TotalPower},
    {"visible_share_percent", calc::DisplayText::VisibleShare},
    {"top_axis_value", calc::DisplayText::TopAxisValue},
    {"middle_axis_value", calc::DisplayText::MiddleAxisValue},
};

std::ostream& operator<<(std::ostream& stream, const QString& text) {
  return stream << text.toLocal8Bit().constData();
}

}  // namespace

HeadlessDisplay::HeadlessDisplay(const ui::StartState& start, std::vector<std::int32_t> kept,
                                 bool logarithmic)
    : start_(start),
      kept_(std::move(kept)),
      logarithmic_(logarithmic),
      picture_(ui::plotBackground()),
      background_(picture_.width(), picture_.height()) {
  background_.draw(picture_);
  calc::InitCalculator(state_, *this);
  calc::Recalculate(state_, *this);
}

// In the logarithmic view the axis values are its decades, as the window writes them.
void HeadlessDisplay::setDisplayText(calc::DisplayText field, const std::string& text) {
  texts_[static_cast<std::size_t>(field)] =
      calc::ShownText(state_, field, text, logarithmic_, decimalSeparator());
}

void HeadlessDisplay::drawCurve(const calc::CurvePointTable& points) {
  plot::DrawCurve(picture_, background_,
                  logarithmic_ ? calc::PlaceCurve(calc::ExitancesOfCurve(state_.Temperature),
                                                  calc::PlacementOf(state_, true))
                               : points);
}

// Kept curves are drawn over the picture as the window's "Save picture" draws them.
QImage HeadlessDisplay::picture() const {
  const QImage plot = ui::viewOf(picture_).copy();
  if (kept_.empty()) {
    return plot;
  }
  ui::KeptCurves kept;
  kept.replace(kept_);
  return ui::withKeptCurves(plot,
                            ui::placeKeptCurves(kept, calc::PlacementOf(state_, logarithmic_)));
}

QString HeadlessDisplay::values() const {
  QString lines;
  for (const PrintedText& printed : kPrintedTexts) {
    const std::string& text = texts_[static_cast<std::size_t>(printed.field)];
    const QString value = printed.field == calc::DisplayText::VisibleShare
                              ? QString::fromStdString(calc::WithoutShareUnit(text))
                              : QString::fromStdString(text);
    lines += QStringLiteral("%1=%2\n").arg(QLatin1String(printed.name), value);
  }
  const QString colour = ui::fromPackedBgr(colour_).name(QColor::HexRgb).toUpper();
  return lines + QStringLiteral("colour=%1\n").arg(colour);
}

namespace {

// Prints "cannot write" for `path` on `err`, with the files written all the same; returns 1.
int reportUnwritten(std::ostream& err, const QString& path, const QString& reason,
                    const QStringList& written = {}) {
  QString message = CommandLineParser::tr("%1: cannot write '%2': %3")
                        .arg(QLatin1String(VARELDO_PROGRAM), path, reason);
  if (!written.isEmpty()) {
    message = CommandLineParser::tr("%1; written all the same: '%2'")
                  .arg(message, written.join(QStringLiteral("', '")));
  }
  err << message << '\n';
  return 1;
}

// Where the file named `path` on the command line goes: "-" is standard output.
std::variant<ui::WriteTarget, QString> targetOf(const QString& path) {
  if (path == QLatin1String(kStandardOutputName)) {
    return ui::WriteTarget{ui::WriteTarget::Kind::StandardOutput, path};
  }
  return ui::checkWriteTarget(path);
}

// The picture the export writes: the plot as the display drew it or, with the axes, as a
// window of the same state puts them around it (which needs a widget application).
QImage pictureOf(const CommandLine& commandLine, const HeadlessDisplay& display) {
  if (!commandLine.withAxes) {
    return display.picture();
  }
  TForm1 window(nullptr, commandLine.start);
  if (commandLine.lesson) {
    window.applyLesson(*commandLine.lesson);
  }
  if (commandLine.logarithmic) {
    window.plotTools().logarithmicAction()->trigger();
  }
  return window.plotPictureWithAxes();
}

// The band's power and share, as name=value lines, where the command line names a band.
QString bandLines(const CommandLine& commandLine) {
  if (!commandLine.band) {
    return {};
  }
  const calc::BandValues band =
      calc::BandValuesAt(commandLine.start.temperature, *commandLine.band, ".");
  return QStringLiteral("band_power_W_per_m2=%1\nband_share_percent=%2\n")
      .arg(QString::fromStdString(calc::fileNumberText(calc::Extended{band.powerWPerM2})),
           QString::fromStdString(band.shareText));
}

// A lesson's kept curves, oldest first.
std::vector<std::int32_t> keptOf(const CommandLine& commandLine) {
  return commandLine.lesson ? commandLine.lesson->kept : std::vector<std::int32_t>{};
}

// The plain form, or the one of the spreadsheets of the user's region.
calc::CsvStyle csvStyleOf(const CommandLine& commandLine) {
  return commandLine.regionalCsv ? calc::RegionalCsv(decimalSeparatorOf(QLocale::system()))
                                 : calc::kPlainCsv;
}

// Checks every destination before anything is written, then writes all the files or none,
// then prints the displayed values, unless a file went to standard output.
int writeFilesAndPrint(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
  const HeadlessDisplay display(commandLine.start, keptOf(commandLine), commandLine.logarithmic);
  std::vector<ui::FileToWrite> files;
  const auto add = [&](const QString& path, const auto& contents) -> bool {
    if (path.isEmpty()) {
      return true;
    }
    const std::variant<ui::WriteTarget, QString> target = targetOf(path);
    if (const QString* refusal = std::get_if<QString>(&target)) {
      reportUnwritten(err, path, *refusal);
      return false;
    }
    const QByteArray bytes = contents();
    if (bytes.isEmpty()) {
      reportUnwritten(err, path, CommandLineParser::tr("its contents could not be made"));
      return false;
    }
    files.push_back({std::get<ui::WriteTarget>(target), bytes});
    return true;
  };
  if (!add(commandLine.pngPath, [&] { return ui::pngBytes(pictureOf(commandLine, display)); }) ||
      !add(commandLine.soundPath,
           [&commandLine] {
             return QByteArray::fromStdString(
                 calc::WaveFile(calc::CurveSweep(commandLine.start.temperature)));
           }) ||
      !add(commandLine.csvPath, [&commandLine] {
        return ui::valuesCsv(commandLine.start.temperature, keptOf(commandLine),
                             csvStyleOf(commandLine));
      })) {
    return 1;
  }
  const ui::WriteOutcome outcome = ui::writeAll(files);
  if (!outcome.failedPath.isEmpty()) {
    return reportUnwritten(err, outcome.failedPath, outcome.reason, outcome.written);
  }
  const bool filesOnStandardOutput =
      std::any_of(files.begin(), files.end(), [](const ui::FileToWrite& file) {
        return file.target.kind == ui::WriteTarget::Kind::StandardOutput;
      });
  if (!filesOnStandardOutput) {
    out << display.values() << bandLines(commandLine);
  }
  return 0;
}

}  // namespace

// A fault in the calculator's arithmetic (none is known for the temperatures allowed) ends
// the export with its message and status 1, like a file that cannot be written.
int runExport(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
  try {
    return writeFilesAndPrint(commandLine, out, err);
  } catch (const calc::FloatingPointFault& fault) {
    err << VARELDO_PROGRAM << ": " << ui::faultMessage(fault) << '\n';
    return 1;
  } catch (const std::exception& error) {
    err << VARELDO_PROGRAM << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace app
