// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <optional>

#include "calc/temperature_text.h"
#include "ui/lesson_file.h"

namespace app {

namespace {

// Turns the program's arguments into one CommandLine that says what to do, and supplies the help,
// version and no-display texts. The parse() for argv decodes the arguments and hands the list to
// the other parse(), which returns through failure() at the first thing it refuses, so the order
// of its checks decides which message appears. Help and version are settled first, then the
// lesson, whose values fill the start state, then the export paths and the options that depend on
// them. The action is chosen last, from the paths and the band gathered by then.
constexpr const char* kProgram = VARELDO_PROGRAM;
constexpr const char* kAutomatic = "auto";
constexpr const char* kFixed = "fixed";
constexpr const char* kPlainCsv = "plain";
constexpr const char* kRegionalCsv = "locale";

// A third argument names a value and makes the option take one; those without it are plain
// switches. The descriptions stay empty because helpText() writes the help itself, so an option
// added here needs its text there and its name in the "Allowed" list of parse().
struct Options {
  QCommandLineOption temperature{QStringLiteral("temperature"), QString(), QStringLiteral("K")};
  QCommandLineOption scaling{QStringLiteral("scaling"), QString(), QStringLiteral("auto|fixed")};
  QCommandLineOption exportPng{QStringLiteral("export-png"), QString(), QStringLiteral("FILE")};
  QCommandLineOption exportCsv{QStringLiteral("export-csv"), QString(), QStringLiteral("FILE")};
  QCommandLineOption csvStyle{QStringLiteral("csv-style"), QString(),
                              QStringLiteral("plain|locale")};
  QCommandLineOption lesson{QStringLiteral("lesson"), QString(), QStringLiteral("FILE")};
  QCommandLineOption withAxes{QStringLiteral("with-axes")};
  QCommandLineOption logScale{QStringLiteral("log-scale")};
  QCommandLineOption projector{QStringLiteral("projector")};
  QCommandLineOption band{QStringLiteral("band"), QString(), QStringLiteral("FROM:TO")};
  QCommandLineOption exportSound{QStringLiteral("export-sound"), QString(), QStringLiteral("FILE")};
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
};

// A whole number of kelvin within the window's range: digits only, no sign, no blanks.
std::optional<std::int16_t> temperatureOf(const QString& text) {
  // Holds the UTF-8 bytes that the string_view below points into, so it has to outlive the call.
  const QByteArray digits = text.toUtf8();
  const calc::TemperatureReading reading =
      calc::ReadTemperature(std::string_view(digits.constData(), std::size_t(digits.size())));
  // Tested before the number is used, so a refused reading never reaches the narrowing cast.
  if (reading.fault != calc::TemperatureFault::None) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(reading.temperature);
}

// Judges by the name alone, without opening the file. The dot is part of the match and case is
// ignored: with the suffix "vcurve", "a.VCURVE" passes and "avcurve" does not.
bool isLessonFile(const QString& argument) {
  return argument.endsWith(QLatin1Char('.') + QLatin1String(ui::kLessonSuffix),
                           Qt::CaseInsensitive);
}

// The lesson file the arguments name, by --lesson or as the one argument that is no option;
// empty for none, and nullopt where the arguments that are no options are not that.
std::optional<QString> lessonPathOf(const QCommandLineParser& parser,
                                    const QCommandLineOption& lesson) {
  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) {
    // Gives an empty string both when --lesson is absent and when its value is empty; parse()
    // tells the two apart later with isSet().
    return parser.value(lesson);
  }
  // A file beside --lesson is refused even if it is a lesson, since only one can be opened.
  if (positional.size() > 1 || parser.isSet(lesson) || !isLessonFile(positional.constFirst())) {
    return std::nullopt;
  }
  return positional.constFirst();
}

// The first argument that lessonPathOf refuses.
QString unexpectedArgument(const QCommandLineParser& parser, const QCommandLineOption& lesson) {
  const QStringList positional = parser.positionalArguments();
  // Needs at least one positional argument, which holds whenever lessonPathOf() gave nullopt. For
  // "a.vcurve b.txt" the first was acceptable, so index 1, "b.txt", is named; with --lesson also
  // set, or for "b.txt a.vcurve", it is index 0.
  const bool firstTaken =
      !parser.isSet(lesson) && isLessonFile(positional.constFirst()) && positional.size() > 1;
  return positional.value(firstTaken ? 1 : 0);
}

// Starts from a fresh CommandLine, so nothing gathered before the failure is passed on. Both texts
// go into one arg() call, which leaves a "%1" inside the message, say from a file name, as it is.
// The text has no line end.
CommandLine failure(const QString& message) {
  CommandLine result;
  result.action = CommandLine::Action::Fail;
  result.text = QStringLiteral("%1: %2").arg(QLatin1String(kProgram), message);
  return result;
}

}  // namespace

CommandLine CommandLineParser::parse(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    const QByteArray bytes(argv[i]);
    arguments << QString::fromLocal8Bit(bytes);
    // Decoding replaces malformed bytes, so encoding back and comparing exposes them. In a UTF-8
    // locale the lone byte FF becomes U+FFFD, which encodes as EF BF BD and differs. The loop
    // starts at 0, so the program's name is held to the same rule.
    if (arguments.constLast().toLocal8Bit() != bytes) {
      return failure(tr("argument '%1' is not valid text in the system's encoding; give names "
                        "that are.")
                         .arg(arguments.constLast()));
    }
  }
  return parse(arguments);
}

CommandLine CommandLineParser::parse(const QStringList& arguments) {
  const Options options;
  QCommandLineParser parser;
  // Makes "-projector" mean "--projector"; by default Qt would read it as a run of one-letter
  // options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions({options.temperature, options.scaling, options.exportPng, options.exportCsv,
                     options.csvStyle, options.withAxes, options.logScale, options.lesson,
                     options.projector, options.band, options.exportSound, options.help,
                     options.version});
  // parse() only reports a problem, whereas process() would print it and end the program itself.
  // Because this comes before the help check, an unknown option or a missing value fails even
  // beside --help.
  if (!parser.parse(arguments)) {
    return failure(tr("%1 Allowed: --temperature K, --scaling auto|fixed, --export-png FILE, "
                      "--export-csv FILE, --csv-style plain|locale, --with-axes, --log-scale, "
                      "--lesson FILE, --projector, --band FROM:TO, --export-sound FILE, --help, "
                      "--version.")
                       .arg(parser.errorText()));
  }
  CommandLine result;
  // Answered before any value is checked, so "--help --temperature x" still shows the help. Help
  // wins if both are given.
  if (parser.isSet(options.help) || parser.isSet(options.version)) {
    result.action = CommandLine::Action::ShowText;
    result.text = parser.isSet(options.help) ? helpText() : versionText();
    return result;
  }
  const std::optional<QString> lessonPath = lessonPathOf(parser, options.lesson);
  if (!lessonPath) {
    return failure(
        tr("unexpected argument '%1': the program takes options and one lesson file "
           "(.%2) only (see --help).")
            .arg(unexpectedArgument(parser, options.lesson), QLatin1String(ui::kLessonSuffix)));
  }
  // An empty path means no lesson here; an explicitly empty --lesson passes by and is refused in
  // the file name loop below.
  if (!lessonPath->isEmpty()) {
    // Refused before the file is read. It also ensures that the two option blocks further down
    // cannot overwrite what the lesson sets.
    if (parser.isSet(options.temperature) || parser.isSet(options.scaling)) {
      return failure(
          tr("a lesson sets the temperature and the scaling: give either the lesson or "
             "--temperature and --scaling."));
    }
    // The lesson is read during parsing, so one that cannot be opened ends as a Fail result like
    // any wrong option.
    const ui::LessonFile::Opening opening = ui::LessonFile::read(*lessonPath);
    if (!opening.lesson) {
      return failure(ui::LessonFile::notOpenedTemplate().arg(*lessonPath, opening.reason));
    }
    result.start = {static_cast<std::int16_t>(opening.lesson->temperature),
                    opening.lesson->automaticScaling};
    // Kept whole besides the start state, because the export also needs its kept curves.
    result.lesson = opening.lesson;
  }
  // Without the option, the start state keeps its default or the lesson's temperature.
  if (parser.isSet(options.temperature)) {
    const QString text = parser.value(options.temperature);
    const std::optional<std::int16_t> temperature = temperatureOf(text);
    if (!temperature) {
      return failure(tr("invalid temperature '%1': give a whole number of kelvin from %2 to %3.")
                         .arg(text)
                         .arg(ui::kLowestTemperature)
                         .arg(ui::kHighestTemperature));
    }
    result.start.temperature = *temperature;
  }
  if (parser.isSet(options.scaling)) {
    const QString text = parser.value(options.scaling);
    // The comparison is case-sensitive, so "Auto" is refused. Past this check only two words
    // remain, and one comparison is enough to set the flag.
    if (text != QLatin1String(kAutomatic) && text != QLatin1String(kFixed)) {
      return failure(tr("invalid scaling '%1': give auto or fixed.").arg(text));
    }
    result.start.automaticScaling = text == QLatin1String(kAutomatic);
  }
  if (parser.isSet(options.csvStyle)) {
    const QString text = parser.value(options.csvStyle);
    if (text != QLatin1String(kPlainCsv) && text != QLatin1String(kRegionalCsv)) {
      return failure(tr("invalid CSV style '%1': give plain or locale.").arg(text));
    }
    result.regionalCsv = text == QLatin1String(kRegionalCsv);
  }
  // value() is empty for an absent option as well as for "--export-png=". Refusing the second case
  // here lets the code below take an empty path to mean that no such export was asked for.
  for (const QCommandLineOption* option :
       {&options.exportPng, &options.exportCsv, &options.exportSound, &options.lesson}) {
    if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
      return failure(tr("--%1 needs a file name.").arg(option->names().constFirst()));
    }
  }
  result.pngPath = parser.value(options.exportPng);
  result.csvPath = parser.value(options.exportCsv);
  // Has to precede the path comparison, which would also find "-" equal to "-" but report it as a
  // file named twice.
  if (result.pngPath == QLatin1String(kStandardOutputName) &&
      result.csvPath == QLatin1String(kStandardOutputName)) {
    return failure(
        tr("--export-png and --export-csv cannot both write to standard output "
           "('-'): give a file name to one of them."));
  }
  // Absolute paths make different spellings meet: in /tmp, "out" and "/tmp/out" are the same file.
  // The test for an empty picture path is needed because two absent exports would otherwise
  // compare equal and every plain start would fail.
  if (!result.pngPath.isEmpty() && QFileInfo(result.pngPath).absoluteFilePath() ==
                                       QFileInfo(result.csvPath).absoluteFilePath()) {
    return failure(tr("--export-png and --export-csv both name '%1': give two different files.")
                       .arg(result.pngPath));
  }
  result.soundPath = parser.value(options.exportSound);
  if (!result.soundPath.isEmpty()) {
    const QString sound = QFileInfo(result.soundPath).absoluteFilePath();
    // The picture and the values have already been compared with each other, so checking the sound
    // against both covers the remaining pairs. Absent exports are skipped.
    for (const QString& other : {result.pngPath, result.csvPath}) {
      if (other.isEmpty()) {
        continue;
      }
      // Comes before the path comparison for the same reason as above: two "-" would match there
      // too, with a less fitting message.
      if (result.soundPath == QLatin1String(kStandardOutputName) &&
          other == QLatin1String(kStandardOutputName)) {
        return failure(
            tr("only one export can write to standard output ('-'): give file names to "
               "the others."));
      }
      if (sound == QFileInfo(other).absoluteFilePath()) {
        return failure(tr("two exports name '%1': give different files.").arg(other));
      }
    }
  }
  // The options that only shape an export are checked once the paths are known, and are refused
  // rather than ignored when their file is not asked for.
  if (parser.isSet(options.withAxes) && result.pngPath.isEmpty()) {
    return failure(tr("--with-axes adds the axes to --export-png's picture: give both."));
  }
  result.withAxes = parser.isSet(options.withAxes);
  if (parser.isSet(options.logScale) && result.pngPath.isEmpty()) {
    return failure(
        tr("--log-scale draws --export-png's picture on a logarithmic axis: give both."));
  }
  result.logarithmic = parser.isSet(options.logScale);
  if (parser.isSet(options.csvStyle) && result.csvPath.isEmpty()) {
    return failure(tr("--csv-style chooses the form of --export-csv's file: give both."));
  }
  if (parser.isSet(options.band)) {
    // Keeps the bytes alive while ReadBand() looks at them through the view.
    const QByteArray text = parser.value(options.band).toUtf8();
    result.band = calc::ReadBand(std::string_view(text.constData(), std::size_t(text.size())));
    if (!result.band) {
      return failure(tr("invalid band '%1': give FROM:TO in whole nanometres, %2 ≤ FROM < TO ≤ "
                        "%3.")
                         .arg(parser.value(options.band))
                         .arg(calc::kBandShortestNm)
                         .arg(calc::kBandLongestNm));
    }
  }
  result.projector = parser.isSet(options.projector);
  // A lesson is not in this list, so a lesson can be opened in the projector view.
  if (result.projector && (!result.pngPath.isEmpty() || !result.csvPath.isEmpty() ||
                           !result.soundPath.isEmpty() || result.band)) {
    return failure(
        tr("--projector is a way to show the window, and an export opens none: give "
           "one or the other."));
  }
  // A band is enough to make this an export without any file: for "--band 400:700" alone,
  // runExport() has no path to write and prints the values followed by the band's lines. With none
  // of the four, the action stays OpenWindow.
  if (!result.pngPath.isEmpty() || !result.csvPath.isEmpty() || !result.soundPath.isEmpty() ||
      result.band) {
    result.action = CommandLine::Action::Export;
  }
  return result;
}

// One translated text a line or paragraph, so that a new option adds a text of its own.
QString CommandLineParser::helpText() {
  // Each arg() binds to the tr() text it follows, before the +, so the numbering restarts at %1 in
  // each piece. Descriptions begin after 24 characters; "--csv-style plain|locale" is too long for
  // that column and continues on a line of its own. The limits come from the ui constants, so the
  // help follows a change to them.
  return tr("Usage: %1 [OPTION]... [LESSON.vcurve]\n").arg(QLatin1String(kProgram)) +
         tr("Shows the spectral exitance of a black body over wavelength, its maximum, its total "
            "power, the visible share and the colour in which it glows.\n") +
         QLatin1Char('\n') + tr("Options:\n") +
         tr("  --temperature K       start at K kelvin, a whole number from %1 to %2 "
            "(default %3)\n")
             .arg(ui::kLowestTemperature)
             .arg(ui::kHighestTemperature)
             .arg(ui::StartState::kDefaultTemperature) +
         tr("  --scaling auto|fixed  automatic scaling, or the fixed scale of the 5800 K curve "
            "(default auto)\n") +
         tr("  --export-png FILE     write the plot picture to FILE (PNG), open no window\n") +
         tr("  --export-csv FILE     write the curve's values to FILE (CSV), open no window\n") +
         tr("  --with-axes           the picture with the axes, their values and the temperature, "
            "as the window shows them\n") +
         tr("  --log-scale           the picture and the axis values in the logarithmic view: "
            "six decades of spectral exitance\n") +
         tr("  --csv-style plain|locale\n"
            "                        the values with commas and a decimal point (default), or "
            "as the spreadsheets of the user's region read them\n") +
         tr("  --lesson FILE         open the lesson FILE (.vcurve): its temperature, scaling, "
            "kept "
            "curves and plot position, in the window or in the exports; the same as giving FILE "
            "alone\n") +
         tr("  --projector           open the window in its projector view, scaled to fill the "
            "screen (F11 leaves it)\n") +
         tr("  --band FROM:TO        also print the power radiated between FROM and TO nm and its "
            "share of the total, as the visible share is worked out; opens no window\n") +
         tr("  --export-sound FILE   write the curve as sound to FILE (WAV): a three-second tone "
            "whose pitch follows the curve from 10 nm to 5000 nm; opens no window\n") +
         tr("  -h, --help            show this help and exit\n") +
         tr("  -v, --version         show the version and exit\n") + QLatin1Char('\n') +
         tr("With --export-png or --export-csv no display is needed: the program writes the "
            "files, prints the displayed values as name=value lines and exits.\n") +
         tr("A FILE of - is standard output; the values are then not printed.\n");
}

// Ends with a line end of its own, like helpText() and unlike the text of failure().
QString CommandLineParser::versionText() {
  return QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), QLatin1String(VARELDO_VERSION));
}

// A variable that is set but empty counts as missing. This looks only at the environment, so a
// true result does not mean that the display will open; a platform such as "offscreen" in
// QT_QPA_PLATFORM also counts.
bool displayAvailable() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Borrows the class's tr(), as a free function has none, which keeps its text in the same
// translation context.
QString noDisplayMessage() {
  return CommandLineParser::tr(
             "%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
             "use --export-png or --export-csv to work without one.")
      .arg(QLatin1String(kProgram));
}

// Carries no line end, which suits DisplayStartGuard: its handler writes one after the failure
// line.
QString displayFailedMessage() {
  return CommandLineParser::tr(
             "%1: no display could be opened for the window; use --export-png or --export-csv "
             "to work without one.")
      .arg(QLatin1String(kProgram));
}

}  // namespace app
