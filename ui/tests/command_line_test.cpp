// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, run as a separate process without any display (neither
// DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM set): a table of arguments against exit
// status, standard output, standard error and the files left behind; the headless export
// against the window (offscreen) for the same state; a failed export keeping the file that
// was there; and the window opened in a chosen state. Expected texts are the worked
// examples of the display (5800 K: 500 nm, 64.16 MW/m², 43.9 %, colour 255, 243, 234, …)
// and Planck's law worked out in 40-digit decimal arithmetic.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>

#include "test_support/qt_warnings.h"
#include "ui/application.h"
#include "ui/export.h"
#include "ui/form1.h"
#include "ui/lesson_file.h"
#include "ui/plot_view/plot_tools.h"

// Starts the built program as a child process and holds the resulting Run against table rows,
// against files in a temporary folder, or against a TForm1 built in this process for the same
// state. A slot ending in _data fills the rows that the slot of the same name fetches by column
// name. valuesText builds the expected standard output both from fixed numbers and from texts read
// off the form. For the export targets, prepareTarget makes the node before the run, and its type
// and contents are compared afterwards.
Q_DECLARE_METATYPE(ui::StartState)

namespace {

// The status stays -1, with the other members empty, when the program did not start, crashed or
// ran longer than 30 seconds. No row expects -1, so such a run fails its test at the status
// comparison.
struct Run {
  int status = -1;
  QString out;
  QString err;
  QStringList files;  // left in the working folder, sorted
};

// Runs the program in `folder` with no display to open; `beforeStart` runs in the child, and
// `extra` is added to its environment.
Run runProgram(const QStringList& arguments, const QString& folder,
               const std::function<void()>& beforeStart = {},
               const QProcessEnvironment& extra = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The names are removed before `extra` is inserted, so a test can put one of them back, as
  // messagesWithoutAWindow does with DISPLAY=:999. In the other order its setting would be lost.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QLatin1String(name));
  }
  environment.insert(extra);
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder);
  if (beforeStart) {
    // The modifier runs in the child between fork and exec, so a changed signal, limit or user id
    // touches the program under test and not this process. It should keep to calls that are
    // allowed after a fork, such as setrlimit, setuid and _exit.
    process.setChildProcessModifier(beforeStart);
  }
  process.start(QStringLiteral(VARELDO_PROGRAM_FILE), arguments);
  Run run;
  // waitForFinished also returns false when the program could not be started. After a timeout the
  // QProcess destructor kills the child on return.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
    return run;
  }
  run.status = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  // Hidden makes a forgotten temporary file with a leading dot show up here. Devices and FIFOs are
  // not listed without QDir::System, which is why exportTargets makes listings of its own.
  run.files =
      QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  return run;
}

// The places an export may be pointed at, each made in a scratch folder.
enum class Target {
  NewFile,
  ExistingFile,
  ReadOnlyFile,
  MissingFolder,
  Folder,
  FullDevice,  // a character device whose writes fail for want of space, as /dev/full
  NullDevice,  // a character device that takes every write, as /dev/null
  FifoWithReader,
  LinkToFile,
  LinkToFullDevice,
  StandardOutput,
};

// Serves as both user id and group id: the test gives the prepared files to it, and the child
// switches to it before the program starts.
constexpr uid_t kNobody = 65534;

// Must not be empty, because prepareTarget takes a write of zero bytes for a failure.
const QByteArray kOldContents("what was there before");

// Makes the target in `folder` and returns the name to give the program.
QString prepareTarget(Target target, const QString& folder) {
  const auto path = [&folder](const char* name) { return QDir(folder).filePath(name); };
  // The QFile closes when the lambda returns, so the contents are on disk before the program is
  // started.
  const auto write = [](const QString& file) {
    QFile existing(file);
    return existing.open(QIODevice::WriteOnly) && existing.write(kOldContents) > 0;
  };
  // On Linux the devices of major number 1 include /dev/null as minor 3 and /dev/full as minor 7.
  // The chmod is needed because mknod's mode is cut by the umask: with 022, 0666 would become
  // 0644. Making a device takes a privilege, so for an ordinary user this returns false.
  const auto device = [](const QString& node, unsigned minor) {
    return ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0 &&
           ::chmod(QFile::encodeName(node).constData(), 0666) == 0;
  };
  bool made = true;
  switch (target) {
    case Target::NewFile:
    case Target::MissingFolder:
    case Target::StandardOutput:
      break;
    case Target::ExistingFile:
      made = write(path("out.csv"));
      break;
    case Target::ReadOnlyFile:
      // The permissions come to 0404: no write bit for the owner either, so that the file still
      // refuses an unprivileged user once it has been given to that user.
      made = write(path("out.csv")) &&
             QFile::setPermissions(path("out.csv"), QFile::ReadOwner | QFile::ReadOther);
      break;
    case Target::Folder:
      made = QDir(folder).mkdir(QStringLiteral("out.csv"));
      break;
    case Target::FullDevice:
    case Target::LinkToFullDevice:
      made = device(path("full"), 7);
      break;
    case Target::NullDevice:
      made = device(path("out.csv"), 3);
      break;
    case Target::FifoWithReader:
      made = ::mkfifo(QFile::encodeName(path("out.csv")).constData(), 0666) == 0;
      break;
    case Target::LinkToFile:
      // The link's text is a bare name, which the system resolves from the folder the link is in,
      // whatever the working folder of the process.
      made = write(path("file.csv")) && QFile::link(QStringLiteral("file.csv"), path("out.csv"));
      break;
  }
  // The switch above has already made the device the link points to. If that failed, `made` is
  // false and no link is created.
  if (target == Target::LinkToFullDevice) {
    made = made && QFile::link(QStringLiteral("full"), path("out.csv"));
  }
  // An empty name tells the caller that this machine does not allow such a node, and the calling
  // tests then skip instead of failing.
  if (!made) {
    return {};
  }
  // The names are relative because the program is started with the scratch folder as its working
  // folder. A link to the full device is named by the link, "out.csv", and its error message is
  // expected to carry that name.
  switch (target) {
    case Target::MissingFolder:
      return QStringLiteral("missing/out.csv");
    case Target::FullDevice:
      return QStringLiteral("full");
    case Target::StandardOutput:
      return QStringLiteral("-");
    default:
      return QStringLiteral("out.csv");
  }
}

// The type of the node at `path`, without following a link: S_IFREG, S_IFCHR, S_IFLNK, …
mode_t nodeType(const QString& path) {
  // A path with nothing at it gives 0, which is no file type. exportTargets relies on this to tell
  // targets that did not exist before the run from those whose type must survive it.
  struct stat status {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

// Pairs each name with the value at the same position, in the order the program prints them:
// {"5800", "500", …} gives "temperature_K=5800", then "peak_wavelength_nm=500", each ended by a
// newline. The list must hold at least seven values, since the loop runs over the names and
// indexes the values without a check.
QString valuesText(const QStringList& values) {
  static const QStringList names{"temperature_K",
                                 "peak_wavelength_nm",
                                 "total_power_MW_per_m2",
                                 "visible_share_percent",
                                 "top_axis_value",
                                 "middle_axis_value",
                                 "colour"};
  QString text;
  for (qsizetype i = 0; i < names.size(); ++i) {
    text += names[i] + QLatin1Char('=') + values[i] + QLatin1Char('\n');
  }
  return text;
}

}  // namespace

// The macro has to stand at global scope and before addColumn<Target> is used, so it comes after
// the unnamed namespace is closed.
Q_DECLARE_METATYPE(Target)

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { test::failOnQtWarnings(); }

  // Runs once before the other tests. If the program has not been built, the failure here stops
  // the rest, which would otherwise each report a puzzling status of -1.
  void initTestCase() { QVERIFY(QFileInfo::exists(QStringLiteral(VARELDO_PROGRAM_FILE))); }

  // The rows tell three endings apart: 0 for success, 2 for arguments that are refused, and 1 for
  // accepted arguments whose work then fails, such as an unwritable path or no display. For status
  // 2 the standard output must be empty and no file may be left, which shows that the arguments
  // are checked before anything is written.
  void arguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // exact, or a pattern when it starts with "^"
    QTest::addColumn<QString>("err");  // a pattern; empty: nothing on standard error
    QTest::addColumn<QStringList>("files");

    const QStringList none;
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << "^Usage: vareldo-curve .*--temperature K.*--scaling auto\\|fixed.*"
                             "--export-png FILE.*--export-csv FILE.*--version"
                          << "" << none;
    QTest::newRow("short help") << QStringList{"-h"} << 0 << "^Usage: vareldo-curve "
                                << "" << none;
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << "^vareldo-curve \\d+\\.\\d+\\.\\d+\\n$"
                             << "" << none;
    QTest::newRow("export of the sun, both files")
        << QStringList{"--export-png", "sun.png", "--export-csv", "sun.csv"} << 0
        << valuesText({"5800", "500", "64.16", "43.9", "1.00000", "0.50000", "#FFF3EA"}) << ""
        << QStringList{"sun.csv", "sun.png"};
    QTest::newRow("hottest, fixed: scientific power, labels 1 and 0.5")
        << QStringList{"--temperature", "30000", "--scaling", "fixed", "--export-png", "hot.png"}
        << 0 << valuesText({"30000", "97", "4.593E04", "5.2", "1.00000", "0.50000", "#9FBFFF"})
        << "" << QStringList{"hot.png"};
    // With automatic scaling the top label follows the fifth power of the temperature against 5800
    // K: (1000 / 5800)^5 is about 0.000152, printed as 0.00015. The middle label halves the
    // unrounded number, 0.0000762, and so prints 0.00008 and not half of 0.00015.
    QTest::newRow("coldest, automatic: tiny labels, share 0.0")
        << QStringList{"--temperature", "1000", "--scaling", "auto", "--export-csv", "cold.csv"}
        << 0 << valuesText({"1000", "2898", "0.06", "0.0", "0.00015", "0.00008", "#FF4300"}) << ""
        << QStringList{"cold.csv"};
    // The power keeps four significant digits and fills up with zeros, hence 1619.00. The top
    // label is (13000 / 5800)^5 = 56.5688.
    QTest::newRow("regulus: four-digit power with filled zeros")
        << QStringList{"--temperature=13000", "--export-csv", "regulus.csv"} << 0
        << valuesText({"13000", "223", "1619.00", "28.4", "56.56880", "28.28440", "#BAD0FF"}) << ""
        << QStringList{"regulus.csv"};

    // The visible band as a band: the visible share's digits, and the power Planck's law summed
    // in double precision gives to the printed ten digits.
    QTest::newRow("band, visible, without a file")
        << QStringList{"--band", "380:750"} << 0
        << valuesText({"5800", "500", "64.16", "43.9", "1.00000", "0.50000", "#FFF3EA"}) +
               "band_power_W_per_m2=2.818997383e+07\nband_share_percent=43.9\n"
        << "" << none;
    QTest::newRow("band beside an export, at 13000 K")
        << QStringList{"--temperature", "13000", "--band=380:750", "--export-csv", "r.csv"} << 0
        << valuesText({"13000", "223", "1619.00", "28.4", "56.56880", "28.28440", "#BAD0FF"}) +
               "band_power_W_per_m2=4.592927389e+08\nband_share_percent=28.4\n"
        << "" << QStringList{"r.csv"};
    // In turn: limits in the wrong order, one step below the lowest and one above the highest
    // wavelength, a wrong separator, a missing end, and nothing at all.
    for (const char* band : {"750:380", "9:750", "380:5001", "380-750", "380:", ""}) {
      QTest::addRow("band '%s' refused", band)
          << QStringList{"--band", band} << 2 << ""
          << "^vareldo-curve: invalid band '" + QRegularExpression::escape(QLatin1String(band)) +
                 "': give FROM:TO in whole nanometres, 10 ≤ FROM < TO ≤ 5000"
          << none;
    }
    const QString badTemperature = "^vareldo-curve: invalid temperature '%1': .*1000 to 30000";
    // The first two lie just outside the range; the others are not plain whole numbers, down to a
    // leading sign or blank. They are escaped for the pattern because the "+" of "+5800" would
    // otherwise act as a quantifier.
    for (const char* temperature : {"999", "30001", "5800.5", "+5800", " 5800", "hot", ""}) {
      QTest::addRow("temperature '%s' refused, no file written", temperature)
          << QStringList{"--temperature", temperature, "--export-png", "x.png"} << 2 << ""
          << badTemperature.arg(QRegularExpression::escape(QLatin1String(temperature))) << none;
    }
    QTest::newRow("unknown scaling")
        << QStringList{"--scaling", "up", "--export-csv", "x.csv"} << 2 << ""
        << "^vareldo-curve: invalid scaling 'up': give auto or fixed" << none;
    QTest::newRow("unknown CSV style")
        << QStringList{"--csv-style", "excel", "--export-csv", "x.csv"} << 2 << ""
        << "^vareldo-curve: invalid CSV style 'excel': give plain or locale" << none;
    QTest::newRow("axes without a picture to write")
        << QStringList{"--with-axes", "--export-csv", "x.csv"} << 2 << ""
        << "^vareldo-curve: --with-axes adds the axes to --export-png's picture" << none;
    QTest::newRow("logarithmic view without a picture to write")
        << QStringList{"--log-scale", "--export-csv", "x.csv"} << 2 << ""
        << "^vareldo-curve: --log-scale draws --export-png's picture on a logarithmic axis" << none;
    QTest::newRow("projector view for an export")
        << QStringList{"--projector", "--export-png", "x.png"} << 2 << ""
        << "^vareldo-curve: --projector is a way to show the window" << none;
    QTest::newRow("sound and values both to standard output")
        << QStringList{"--export-sound", "-", "--export-csv", "-"} << 2 << ""
        << "^vareldo-curve: only one export can write to standard output" << none;
    QTest::newRow("CSV style without values to write")
        << QStringList{"--csv-style", "locale", "--export-png", "x.png"} << 2 << ""
        << "^vareldo-curve: --csv-style chooses the form of --export-csv's file" << none;
    QTest::newRow("temperature without its value")
        << QStringList{"--temperature"} << 2 << ""
        << "^vareldo-curve: Missing value after '--temperature'.*Allowed: --temperature K" << none;
    // The first four are options that Qt's application classes take out of the command line for
    // themselves. Here they must reach the program's own parser and be refused like the invented
    // --colour. The message quotes the name without its dashes, so "-style" is reported as
    // 'style'.
    for (const char* option : {"-reverse", "-style", "-qwindowtitle", "-platform", "--colour"}) {
      const QString name = QString::fromLatin1(option).remove(QLatin1Char('-'));
      QTest::addRow("option %s is unknown here", option)
          << QStringList{option, "x", "--export-png", "x.png"} << 2 << ""
          << "^vareldo-curve: Unknown option '" + name + "'.*Allowed: --temperature K" << none;
    }
    QTest::newRow("argument that is no option")
        << QStringList{"sun.png"} << 2 << ""
        << "^vareldo-curve: unexpected argument 'sun.png'" << none;
    // "x" and "./x" are different texts for the same file, so comparing the arguments as written
    // would miss the clash and let one export overwrite the other.
    QTest::newRow("one file for both exports")
        << QStringList{"--export-png", "x", "--export-csv", "./x"} << 2 << ""
        << "^vareldo-curve: --export-png and --export-csv both name 'x'" << none;
    QTest::newRow("empty export path") << QStringList{"--export-csv", ""} << 2 << ""
                                       << "^vareldo-curve: --export-csv needs a file name" << none;
    QTest::newRow("export into a folder that does not exist")
        << QStringList{"--export-png", "missing/x.png"} << 1 << ""
        << "^vareldo-curve: cannot write 'missing/x.png': " << none;
    // With no arguments the program wants to open its window, and runProgram has removed the three
    // variables that could lead it to a display.
    QTest::newRow("no display and no export")
        << QStringList{} << 1 << ""
        << "^vareldo-curve: no display to open the window on" << none;
    QTest::newRow("a start state, but no display")
        << QStringList{"--temperature", "3040", "--scaling", "fixed"} << 1 << ""
        << "^vareldo-curve: no display to open the window on" << none;
  }

  // Runs one row in an empty folder of its own, so the listing afterwards holds just what the
  // program left. The status is compared first, since it says most about a run that went wrong.
  void arguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QStringList, files);
    QTemporaryDir folder;
    const Run run = runProgram(arguments, folder.path());
    QCOMPARE(run.status, status);
    if (out.startsWith(QLatin1Char('^'))) {
      // The help text spans many lines, and this option lets ".*" run across them. The standard
      // error pattern further down goes without it, so there the parts joined by ".*" must stand
      // on the same line.
      QVERIFY2(QRegularExpression(out, QRegularExpression::DotMatchesEverythingOption)
                   .match(run.out)
                   .hasMatch(),
               qPrintable(run.out));
    } else {
      QCOMPARE(run.out, out);
    }
    if (err.isEmpty()) {
      QCOMPARE(run.err, QString());
    } else {
      QVERIFY2(QRegularExpression(err).match(run.err).hasMatch(), qPrintable(run.err));
      QCOMPARE(run.err.count(QLatin1Char('\n')), 1);  // one line
      QVERIFY(run.err.endsWith(QLatin1Char('\n')));
    }
    // Both lists are sorted by name, which is why the rows give "sun.csv" before "sun.png".
    QCOMPARE(run.files, files);
  }

  void csvHoldsTheSweepInTheCLocalesNotation() {
    QTemporaryDir folder;
    QCOMPARE(runProgram({"--export-csv", "sun.csv"}, folder.path()).status, 0);
    QFile file(folder.filePath(QStringLiteral("sun.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 2502);  // the header, 2500 samples, nothing after the last "\n"
    QCOMPARE(lines[0], QByteArray("wavelength_nm,spectral_exitance_W_per_m2_per_nm_at_5800_K"));
    QCOMPARE(lines[1], QByteArray("10,5.796357576e-93"));
    QCOMPARE(lines[246], QByteArray("500,8.426648419e+04"));
    QCOMPARE(lines[2500], QByteArray("5008,1.853805214e+02"));
    for (qsizetype i = 1; i <= 2500; ++i) {
      QVERIFY(lines[i].startsWith(QByteArray::number(10 + 2 * (i - 1)) + ','));
    }
  }

  // The spreadsheet form follows the region's decimal separator; the plain form ignores it.
  void csvStyleFollowsTheRegion_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("at500nm");
    const QByteArray column = "spectral_exitance_W_per_m2_per_nm_at_5800_K";
    // German writes a decimal comma, so the columns have to be parted by a semicolon to stay
    // readable. The British row shows that a region with a decimal point gets the same text as the
    // plain form.
    QTest::newRow("German, spreadsheet form")
        << "de_DE.UTF-8"
        << "locale"
        << "wavelength_nm;" + column << QByteArray("500;8,426648419e+04");
    QTest::newRow("German, plain form")
        << "de_DE.UTF-8"
        << "plain"
        << "wavelength_nm," + column << QByteArray("500,8.426648419e+04");
    QTest::newRow("British, spreadsheet form")
        << "en_GB.UTF-8"
        << "locale"
        << "wavelength_nm," + column << QByteArray("500,8.426648419e+04");
  }

  void csvStyleFollowsTheRegion() {
    QFETCH(QString, region);
    QFETCH(QString, style);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, at500nm);
    QTemporaryDir folder;
    QProcessEnvironment environment;
    // LC_ALL outranks LANG and the other LC_ variables, so the row's region holds whatever the
    // machine running the test is set to.
    environment.insert(QStringLiteral("LC_ALL"), region);
    const Run run = runProgram({"--csv-style=" + style, "--export-csv", "sun.csv"}, folder.path(),
                               {}, environment);
    QCOMPARE(run.status, 0);
    QFile file(folder.filePath(QStringLiteral("sun.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines[0], header);
    QCOMPARE(lines[246], at500nm);
  }

  void headlessPictureIsTheWindowsPicture_data() {
    QTest::addColumn<ui::StartState>("start");
    QTest::newRow("sun, automatic") << ui::StartState{5800, true};
    QTest::newRow("red dwarf, fixed: a low hump") << ui::StartState{3040, false};
    QTest::newRow("hottest, fixed: two regions above the curve") << ui::StartState{30000, false};
    QTest::newRow("coldest, automatic") << ui::StartState{1000, true};
  }

  void headlessPictureIsTheWindowsPicture() {
    QFETCH(ui::StartState, start);
    QTemporaryDir folder;
    const Run run = runProgram({"--temperature", QString::number(start.temperature), "--scaling",
                                start.automaticScaling ? "auto" : "fixed", "--export-png", "p.png"},
                               folder.path());
    QCOMPARE(run.status, 0);
    const QImage exported(folder.filePath(QStringLiteral("p.png")));
    // The format is checked as it comes from the file, before the conversion below, which would
    // hide an alpha channel. That conversion is needed because the form's picture is RGB888, and
    // QImage counts different formats as unequal.
    QCOMPARE(exported.format(), QImage::Format_RGB32);  // a PNG without alpha
    QCOMPARE(exported.size(), QSize(2250, 484));
    // The form is never shown: its texts and its picture are taken right after construction from
    // the start state.
    const TForm1 form(nullptr, start);
    QCOMPARE(exported.convertToFormat(QImage::Format_RGB888), form.Image1->picture());
    // The program prints bare numbers and colours in capitals, while the form's fourth field ends
    // in " %" and QColor's name() is in small letters, so both are adjusted before the comparison.
    QCOMPARE(run.out,
             valuesText({form.Edit1->text(), form.Edit2->text(), form.Edit3->text(),
                         form.Edit4->text().remove(QStringLiteral(" %")), form.Label1->text(),
                         form.Label2->text(), form.Shape8->brushColour().name().toUpper()}));
  }

  // With the axes, the export writes what the window's "Save picture" writes in that form, a
  // lesson's kept curves included; the printed values are the same as without.
  void exportWithTheAxesIsTheWindowsPicture() {
    QTemporaryDir folder;
    const Run run = runProgram(
        {"--temperature", "13000", "--scaling", "fixed", "--export-png", "p.png", "--with-axes"},
        folder.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const TForm1 form(nullptr, ui::StartState{13000, false});
    QCOMPARE(
        QImage(folder.filePath(QStringLiteral("p.png"))).convertToFormat(QImage::Format_RGB888),
        form.plotPictureWithAxes());
    // The second run differs in leaving out --with-axes and in its file name. Just its standard
    // output is compared, so the option may change the picture but not the printed values.
    QCOMPARE(run.out,
             runProgram({"--temperature", "13000", "--scaling", "fixed", "--export-png", "q.png"},
                        folder.path())
                 .out);
  }

  // --log-scale writes the window's logarithmic view, with and without the axes, and prints its
  // axis values.
  void logScaleExportIsTheWindowsLogarithmicView_data() {
    QTest::addColumn<ui::StartState>("start");
    QTest::addColumn<bool>("withAxes");
    QTest::newRow("coldest, automatic") << ui::StartState{1000, true} << false;
    QTest::newRow("hottest, fixed: above the axis's top") << ui::StartState{30000, false} << false;
    QTest::newRow("sun, automatic, with the axes") << ui::StartState{5800, true} << true;
  }

  void logScaleExportIsTheWindowsLogarithmicView() {
    QFETCH(ui::StartState, start);
    QFETCH(bool, withAxes);
    QTemporaryDir folder;
    QStringList arguments{"--temperature", QString::number(start.temperature),
                          "--scaling",     start.automaticScaling ? "auto" : "fixed",
                          "--export-png",  "p.png",
                          "--log-scale"};
    if (withAxes) {
      arguments << "--with-axes";
    }
    const Run run = runProgram(arguments, folder.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const TForm1 form(nullptr, start);
    // Triggering the action switches the form to the logarithmic view. It comes before the picture
    // and the two axis labels are read, because the expected values must be those of that view.
    form.plotTools().logarithmicAction()->trigger();
    QCOMPARE(
        QImage(folder.filePath(QStringLiteral("p.png"))).convertToFormat(QImage::Format_RGB888),
        withAxes ? form.plotPictureWithAxes() : form.Image1->picture());
    QCOMPARE(run.out,
             valuesText({form.Edit1->text(), form.Edit2->text(), form.Edit3->text(),
                         form.Edit4->text().remove(QStringLiteral(" %")), form.Label1->text(),
                         form.Label2->text(), form.Shape8->brushColour().name().toUpper()}));
  }

  // The sound of the curve: its pitch (zero crossings in 30 ms windows) is highest where the
  // sweep passes the maximum's wavelength, and falls from there on.
  void exportedSoundFollowsTheCurve_data() {
    QTest::addColumn<int>("temperature");
    QTest::addColumn<double>("peakNm");  // the law's maximum, hc / (k T x)
    QTest::newRow("Sun") << 5800 << 499.97;
    QTest::newRow("coldest") << 1000 << 2899.86;
  }

  // Splits the sound into 100 windows, counts the crossings in each as a measure of pitch, and
  // compares the position of the highest count with the moment the sweep from 10 to 5008 nm, 3
  // seconds long, passes the peak.
  void exportedSoundFollowsTheCurve() {
    QFETCH(int, temperature);
    QFETCH(double, peakNm);
    QTemporaryDir folder;
    const Run run =
        runProgram({"--temperature", QString::number(temperature), "--export-sound", "curve.wav"},
                   folder.path());
    QCOMPARE(run.status, 0);
    QFile file(folder.filePath(QStringLiteral("curve.wav")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wave = file.readAll();
    QVERIFY(wave.startsWith("RIFF"));
    constexpr int kRate = 44100;
    // 1323 samples. A hundred such windows make 132300 samples, exactly 3 seconds at this rate,
    // which the count of windows below confirms.
    constexpr int kWindow = kRate * 3 / 100;  // 30 ms
    std::vector<int> crossings;
    qint16 previous = 0;
    // The samples begin after the 44 bytes of a plain WAVE header and are 16 bits wide, one
    // channel. The condition leaves out an odd byte at the end.
    for (qsizetype at = 44, i = 0; at + 1 < wave.size(); at += 2, ++i) {
      qint16 sample = 0;
      // memcpy reads the sample without needing the bytes to be aligned. It takes them in the
      // host's byte order, which must be little-endian, as in a WAVE file.
      std::memcpy(&sample, wave.constData() + at, 2);
      if (i % kWindow == 0) {
        crossings.push_back(0);
      }
      // Only the step from negative to zero or above counts, so a full wave adds one. `previous`
      // is kept from window to window, so a crossing that falls on a boundary is counted in the
      // later window and not lost. The first sample has opened the first window, so back() is
      // valid.
      crossings.back() += previous < 0 && sample >= 0 ? 1 : 0;
      previous = sample;
    }
    // This also guards the lines below, since the highest element of an empty list could not be
    // read.
    QCOMPARE(crossings.size(), std::size_t{100});
    const auto top = std::max_element(crossings.begin(), crossings.end());
    const auto highest = static_cast<int>(top - crossings.begin());
    const double peakSeconds = (peakNm - 10) / (5008 - 10) * 3;
    // For the Sun the peak is passed at 489.97 / 4998 * 3 = 0.294 s, or 9.8 windows, so the
    // highest count may lie in window 9, 10 or 11. At 1000 K it is 1.735 s, or 57.8 windows, which
    // allows 57 to 59.
    QVERIFY2(std::abs(highest - peakSeconds / 0.03) <= 1.5,
             qPrintable(QStringLiteral("highest pitch in window %1").arg(highest)));
    for (auto window = top + 1; window != crossings.end(); ++window) {
      QVERIFY(*window <= *(window - 1) + 1);  // a crossing more or less: where a window cuts
    }
    // The loop above lets each window exceed the one before by one crossing, so by itself it would
    // accept a pitch that never falls. This line requires a real drop by the end.
    QVERIFY(crossings.back() < *top);
  }

  // A lesson on the command line, by --lesson or alone: the exports show its state with its
  // kept curves, as the window's "Save picture" and "Save values" do; a file that is no lesson,
  // or a lesson beside a temperature or scaling of its own, ends with status 2 and writes
  // nothing.
  void lessonOnTheCommandLine_data() {
    QTest::addColumn<QByteArray>("lesson");  // written to "a.vcurve"
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");  // a pattern; empty: nothing on standard error
    // The lesson is made with the program's own writer: 13000 K, fixed scaling, and the curves of
    // 3040 K and 5800 K kept. The tests of refusal start from these bytes as well, so they differ
    // from a valid lesson just in what the row changes.
    const QByteArray stars =
        ui::LessonFile::bytes(calc::Lesson{13000, false, {3040, 5800}, 0, "", ""});
    QTest::newRow("--lesson with both exports")
        << stars
        << QStringList{"--lesson", "a.vcurve", "--export-png", "p.png", "--export-csv", "v.csv"}
        << 0 << "";
    QTest::newRow("the lesson alone, as a double-click gives it")
        << stars << QStringList{"a.vcurve", "--export-csv", "v.csv"} << 0 << "";
    // The first 40 bytes break off inside the text of the lesson, and the message has to name the
    // line where reading failed.
    QTest::newRow("a damaged lesson")
        << stars.left(40) << QStringList{"a.vcurve", "--export-csv", "v.csv"} << 2
        << "^vareldo-curve: The lesson “a.vcurve” was not opened. It is damaged at line 3";
    // An empty "a.vcurve" is still written for this row, but the arguments name "b.vcurve", which
    // does not exist.
    QTest::newRow("no lesson file there")
        << QByteArray() << QStringList{"--lesson", "b.vcurve", "--export-csv", "v.csv"} << 2
        << "^vareldo-curve: The lesson “b.vcurve” was not opened. It could not be read";
    QTest::newRow("a lesson and a temperature")
        << stars
        << QStringList{"--lesson", "a.vcurve", "--temperature", "5800", "--export-csv", "v.csv"}
        << 2 << "^vareldo-curve: a lesson sets the temperature and the scaling";
    // One lesson comes by the option and one as a bare argument. The same file twice is refused
    // too, since the second has no place to go.
    QTest::newRow("two lessons") << stars
                                 << QStringList{"--lesson", "a.vcurve", "a.vcurve", "--export-csv",
                                                "v.csv"}
                                 << 2 << "^vareldo-curve: unexpected argument 'a.vcurve'";
  }

  void lessonOnTheCommandLine() {
    QFETCH(QByteArray, lesson);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("a.vcurve")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(lesson) == lesson.size());
    // Closing writes out what QFile still holds in its buffer; without it the program could read a
    // lesson that is cut short.
    file.close();
    const Run run = runProgram(arguments, folder.path());
    QCOMPARE(run.status, status);
    if (status != 0) {
      QVERIFY2(QRegularExpression(err).match(run.err).hasMatch(), qPrintable(run.err));
      // A refused lesson must leave just the input file, with no export beside it.
      QCOMPARE(run.files, QStringList{"a.vcurve"});
      return;
    }
    QCOMPARE(run.err, QString());
    TForm1 form;
    // The expected picture comes from a form in this process that reads the same file and applies
    // it, the counterpart of what the program does with its argument.
    const std::optional<calc::Lesson> opened = ui::LessonFile::read(file.fileName()).lesson;
    QVERIFY(opened.has_value());
    form.applyLesson(*opened);
    QFile values(folder.filePath(QStringLiteral("v.csv")));
    QVERIFY(values.open(QIODevice::ReadOnly));
    // The numbers can be written out here because the rows that end with status 0 all use the
    // `stars` lesson.
    QCOMPARE(values.readAll(), ui::valuesCsv(13000, {3040, 5800}));
    if (arguments.contains(QStringLiteral("p.png"))) {
      const QImage exported(folder.filePath(QStringLiteral("p.png")));
      QCOMPARE(exported.convertToFormat(QImage::Format_RGB888),
               form.plotTools().pictureAsSeen().convertToFormat(QImage::Format_RGB888));
    }
  }

  // A full disk, as a limit on the size of the files the program may write: the export
  // fails with status 1 and the file that was there stays as it was, with nothing beside it.
  void failedExportKeepsTheFileThatWasThere() {
    QTemporaryDir folder;
    const QByteArray old("the picture that was there");
    QFile existing(folder.filePath(QStringLiteral("p.png")));
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write(old) == old.size());
    existing.close();
    const Run run = runProgram({"--export-png", "p.png"}, folder.path(), [] {
      // By default a process that exceeds the limit is killed by this signal. Ignored, it lets the
      // write fail with an error that the program can report. Both the ignored signal and the
      // limit stay in force across exec.
      std::signal(SIGXFSZ, SIG_IGN);
      // 1024 bytes, as soft and hard limit, are too few for the picture. The limit counts for
      // files and not for pipes, so the error message still reaches the test.
      const rlimit limit{1024, 1024};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("vareldo-curve: cannot write 'p.png': ")),
             qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(run.files, QStringList{"p.png"});
    // The same QFile can be opened again because it was closed before the run; it now reads
    // whatever stands under that name.
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), old);
  }

  // Every kind of place an export can be pointed at, as root and, where the test runs as root,
  // as an unprivileged user: a regular file is replaced atomically, a device or a FIFO is
  // written in place and stays what it is, its errors reported; a folder is refused.
  void exportTargets_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("unprivileged");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");  // a pattern; empty: nothing on standard error
    struct Row {
      const char* why;
      Target target;
      int status;
      const char* err;
      int statusUnprivileged;  // where it differs from `status`: -1 for the same
    };
    const Row rows[] = {
        {"a new file", Target::NewFile, 0, "", -1},
        {"an existing file is replaced", Target::ExistingFile, 0, "", -1},
        {"a read-only file: replaced only by root", Target::ReadOnlyFile, 0, "", 1},
        {"a missing folder", Target::MissingFolder, 1, "^vareldo-curve: cannot write 'missing/",
         -1},
        {"a folder is refused", Target::Folder, 1,
         "^vareldo-curve: cannot write 'out.csv': it is a folder\n$", -1},
        {"a full device reports its error", Target::FullDevice, 1,
         "^vareldo-curve: cannot write 'full': No space left on device\n$", -1},
        {"a null device takes the values", Target::NullDevice, 0, "", -1},
        {"a FIFO with a reader gets the values", Target::FifoWithReader, 0, "", -1},
        {"a link to a file: the file is replaced", Target::LinkToFile, 0, "", -1},
        {"a link to a full device", Target::LinkToFullDevice, 1,
         "^vareldo-curve: cannot write 'out.csv': No space left on device\n$", -1},
        {"standard output", Target::StandardOutput, 0, "", -1},
    };
    // The second round needs root, since only root can give files away and switch to another user.
    // Without it those rows are left out instead of reported as skipped.
    for (const bool unprivileged : {false, true}) {
      if (unprivileged && ::geteuid() != 0) {
        continue;
      }
      for (const Row& row : rows) {
        // Of the targets, just the read-only file ends differently for the two users. Its pattern
        // then stops after the file name, because the reason that follows is not part of the
        // check.
        const bool differs = unprivileged && row.statusUnprivileged >= 0;
        QTest::addRow("%s%s", row.why, unprivileged ? ", unprivileged" : "")
            << row.target << unprivileged << (differs ? row.statusUnprivileged : row.status)
            << (differs ? QStringLiteral("^vareldo-curve: cannot write 'out.csv': ")
                        : QString::fromLatin1(row.err));
      }
    }
  }

  void exportTargets() {
    QFETCH(Target, target);
    QFETCH(bool, unprivileged);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir scratch;
    // QTemporaryDir makes a folder that just its owner can enter. The other user needs to enter
    // it, and to create and rename files in it, for an export to succeed.
    QVERIFY(QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::WriteOther | QFile::ExeOther));
    const QString folder = scratch.path();
    const QString name = prepareTarget(target, folder);
    if (name.isEmpty()) {
      QSKIP("this machine does not let the test make that kind of file");
    }
    // lchown changes a link itself instead of what it points to. System is in the filter because
    // devices and FIFOs would otherwise be left out and stay root's.
    if (unprivileged) {  // the user's own files
      for (const QString& entry :
           QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        QCOMPARE(
            ::lchown(QFile::encodeName(QDir(folder).filePath(entry)).constData(), kNobody, kNobody),
            0);
      }
    }
    // An export through a link must change the file behind it, so that file is the one read back,
    // while the node check further down is made on the link.
    const QString written = QDir(folder).filePath(
        target == Target::LinkToFile ? QStringLiteral("file.csv") : QStringLiteral("out.csv"));
    const mode_t typeBefore = nodeType(QDir(folder).filePath(name));
    QProcess reader;
    if (target == Target::FifoWithReader) {
      // The reader has to be there first: opening a FIFO for writing waits until someone opens it
      // for reading, and the program would hang until its time ran out.
      reader.start(QStringLiteral("cat"), {QDir(folder).filePath(name)});
      QVERIFY(reader.waitForStarted());
    }
    const Run run = runProgram({"--export-csv", name}, folder, [unprivileged] {
      // The group goes first, because after giving up root's user id the process may no longer
      // change its group. If either call fails, the child leaves with 99, which no row expects,
      // instead of running the program as root. _exit skips the exit handlers copied from this
      // process.
      if (unprivileged && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        ::_exit(99);
      }
    });
    // An empty pattern would match any text, so "nothing expected" is turned into "^$" before the
    // comparison.
    QVERIFY2(
        QRegularExpression(err.isEmpty() ? QStringLiteral("^$") : err).match(run.err).hasMatch(),
        qPrintable(run.err));
    QCOMPARE(run.status, status);
    // For a new file, a missing folder and standard output there was nothing at that path before,
    // so there is no type to keep.
    if (typeBefore != 0) {
      QCOMPARE(nodeType(QDir(folder).filePath(name)), typeBefore);  // never replaced by a file
    }
    QByteArray received;
    switch (target) {
      case Target::StandardOutput:
        received = run.out.toUtf8();
        break;
      case Target::FifoWithReader:
        // cat ends once the program has closed the FIFO, and after that its output is complete.
        QVERIFY(reader.waitForFinished(10000));
        received = reader.readAllStandardOutput();
        break;
      // These have nothing to read back: a null device swallows the values and the others take
      // none.
      case Target::NullDevice:
      case Target::FullDevice:
      case Target::LinkToFullDevice:
      case Target::Folder:
      case Target::MissingFolder:
        break;
      default: {
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        received = file.readAll();
      }
    }
    const bool csvExpected = status == 0 && target != Target::NullDevice;
    if (csvExpected) {
      // The count of newlines is the header plus 2500 samples, which shows that the values arrived
      // whole and not just their beginning.
      QVERIFY(
          received.startsWith("wavelength_nm,spectral_exitance_W_per_m2_per_nm_at_5800_K\n10,"));
      QCOMPARE(received.count('\n'), 2501);
    } else if (target == Target::ExistingFile || target == Target::ReadOnlyFile) {
      // Reached when the export failed: the refused file must hold its old bytes and not be
      // emptied or half written.
      QCOMPARE(received, kOldContents);
    }
    if (status == 0 && target != Target::StandardOutput) {
      QVERIFY(run.out.startsWith(QStringLiteral("temperature_K=5800\n")));
    } else if (target == Target::StandardOutput) {
      // With the CSV on standard output the usual summary would end up in the middle of the data
      // for whoever reads the pipe.
      QVERIFY(!run.out.contains(QStringLiteral("temperature_K=")));  // the values stay out
    }
    // The patterns catch names such as "out.csv.abc" and ".out.csv.abc", but not "out.csv" or
    // "file.csv" themselves.
    const QStringList leftOver =
        QDir(folder).entryList({QStringLiteral("*.csv.*"), QStringLiteral(".*.csv*")},
                               QDir::AllEntries | QDir::Hidden | QDir::System);
    QCOMPARE(leftOver, QStringList());  // no temporary file stays behind
  }

  // Both exports are written, or neither: the destinations are checked first, and a second
  // file that fails undoes the first.
  void bothExportsOrNeither_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    QTest::newRow("the second folder is missing")
        << QStringList{"--export-png", "ok.png", "--export-csv", "missing/x.csv"}
        << "^vareldo-curve: cannot write 'missing/x.csv': ";
    // "." is the working folder, so the picture is refused, and the values must not be written
    // although their own path is good.
    QTest::newRow("the first names a folder")
        << QStringList{"--export-png", ".", "--export-csv", "ok.csv"}
        << "^vareldo-curve: cannot write '.': it is a folder";
    QTest::newRow("the second is a full device")
        << QStringList{"--export-png", "ok.png", "--export-csv", "full"}
        << "^vareldo-curve: cannot write 'full': No space left on device";
  }

  void bothExportsOrNeither() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    QTemporaryDir folder;
    // Just the last row needs the device, so the others still run where none can be made.
    if (arguments.contains(QStringLiteral("full")) &&
        prepareTarget(Target::FullDevice, folder.path()).isEmpty()) {
      QSKIP("this machine does not let the test make a device");
    }
    const Run run = runProgram(arguments, folder.path());
    QCOMPARE(run.status, 1);
    QVERIFY2(QRegularExpression(err).match(run.err).hasMatch(), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(run.out, QString());
    // The two names cover the good half of each pair in the table, whichever of the exports is the
    // one that fails.
    QVERIFY(!run.files.contains(QStringLiteral("ok.png")));
    QVERIFY(!run.files.contains(QStringLiteral("ok.csv")));
  }

  // A file name whose bytes are not text in the user's encoding is refused before anything
  // is written, rather than written under another name.
  void fileNameThatIsNoTextIsRefused() {
    QTemporaryDir folder;
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(folder.path());
    // QProcess takes its arguments as QString and so could not pass these bytes on unchanged; the
    // shell's printf makes them in the child. The bytes 0xFF and 0xFE occur nowhere in valid
    // UTF-8. "$0" is the program's path, handed over as the argument after the script, and exec
    // replaces the shell, so the exit code is the program's own.
    shell.start(QStringLiteral("sh"),
                {"-c", "exec \"$0\" --export-csv \"$(printf 'bad\\377\\376.csv')\"",
                 QStringLiteral(VARELDO_PROGRAM_FILE)});
    QVERIFY(shell.waitForFinished(30000));
    QCOMPARE(shell.exitCode(), 2);
    QVERIFY(shell.readAllStandardError().startsWith("vareldo-curve: argument 'bad"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }

  // A display that is named but cannot be opened ends the program with status 1 and one line,
  // not with Qt's abort; that line and the other messages come in the user's language.
  void messagesWithoutAWindow_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    // The pattern runs to the end of the text, so a further line from Qt about its platform plugin
    // would fail the row.
    const QString noDisplay = QStringLiteral(
        "^vareldo-curve: no display could be opened for the window; use --export-png or "
        "--export-csv to work without one.\n$");
    QTest::newRow("no X server at DISPLAY")
        << QStringList{"DISPLAY=:999"} << QStringList{} << 1 << noDisplay;
    QTest::newRow("an unknown platform")
        << QStringList{"QT_QPA_PLATFORM=bogus"} << QStringList{} << 1 << noDisplay;
    QTest::newRow("a Wayland display only")
        << QStringList{"WAYLAND_DISPLAY=wayland-9"} << QStringList{} << 1 << noDisplay;
    // LANGUAGE picks the language of the messages. The option names stay as they are in the
    // translated text.
    QTest::newRow("German: no X server at DISPLAY")
        << QStringList{"LANGUAGE=de", "DISPLAY=:999"} << QStringList{} << 1
        << "^vareldo-curve: Für das Fenster konnte keine Anzeige geöffnet werden; ohne Anzeige "
           "--export-png oder --export-csv verwenden.\n$";
    QTest::newRow("German: no display at all")
        << QStringList{"LANGUAGE=de"} << QStringList{} << 1
        << "^vareldo-curve: keine Anzeige für das Fenster \\(weder DISPLAY";
    QTest::newRow("German: cannot write")
        << QStringList{"LANGUAGE=de"} << QStringList{"--export-csv", "missing/x.csv"} << 1
        << "^vareldo-curve: 'missing/x.csv' kann nicht geschrieben werden: ";
    QTest::newRow("German: a folder")
        << QStringList{"LANGUAGE=de"} << QStringList{"--export-csv", "."} << 1
        << "^vareldo-curve: '.' kann nicht geschrieben werden: Das ist ein Ordner\n$";
    QTest::newRow("German: both to standard output")
        << QStringList{"LANGUAGE=de"} << QStringList{"--export-png", "-", "--export-csv", "-"} << 2
        << "^vareldo-curve: --export-png und --export-csv können nicht beide in die "
           "Standardausgabe";
  }

  void messagesWithoutAWindow() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    QProcessEnvironment extra;
    for (const QString& setting : environment) {
      // The setting is cut at its first "=" alone: the name is the part before it, and the value
      // is everything after, even if it contains another "=".
      extra.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    }
    QTemporaryDir folder;
    const Run run = runProgram(arguments, folder.path(), {}, extra);
    QCOMPARE(run.status, status);
    QVERIFY2(QRegularExpression(err).match(run.err).hasMatch(), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
  }

  // Where the program may start no thread (a process limit, a sandbox), the export computes
  // the same values and the same files on the one thread it has.
  void exportWithoutThreads() {
#ifndef VARELDO_REFUSE_THREADS_LIBRARY
    QSKIP("the sanitizer build cannot preload the library that refuses threads");
#else
    QTemporaryDir normal;
    QTemporaryDir threadless;
    const QStringList arguments{"--temperature", "13000",        "--export-png",
                                "p.png",         "--export-csv", "v.csv"};
    const Run expected = runProgram(arguments, normal.path());
    QProcessEnvironment refused;
    // The loader puts a preloaded library ahead of the others, so the program's calls to start a
    // thread end in this one, which refuses them.
    refused.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VARELDO_REFUSE_THREADS_LIBRARY));
    const Run run = runProgram(arguments, threadless.path(), {}, refused);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, expected.out);
    for (const QString& name : {QStringLiteral("p.png"), QStringLiteral("v.csv")}) {
      QFile made(threadless.filePath(name));
      QFile reference(normal.filePath(name));
      QVERIFY(made.open(QIODevice::ReadOnly) && reference.open(QIODevice::ReadOnly));
      // The comparison is byte for byte against a run of the same program with threads, so the
      // number of threads may not change the rounding, the order of the rows or the compression.
      QVERIFY2(made.readAll() == reference.readAll(), qPrintable(name));
    }
#endif
  }

  void windowOpensInTheChosenState() {
    TForm1 form(nullptr, ui::StartState{3040, false});
    form.show();
    // Focus goes to a widget only in an active window, so the check of the focus below depends on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.Edit1->text(), QStringLiteral("3040"));
    QCOMPARE(form.Label1->text(), QStringLiteral("1.00000"));
    QVERIFY(form.RadioButton4->isChecked());
    QVERIFY(!form.RadioButton3->isChecked());
    QCOMPARE(form.RadioButton4->focusPolicy(), Qt::StrongFocus);  // the checked one takes Tab
    QCOMPARE(form.RadioButton3->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(form.UpDown1->increment(), 100);
    QVERIFY(form.RadioButton2->isChecked());
    QVERIFY(form.Panel6->isHidden());
    // Focus may arrive through the event loop after the window becomes active, so the comparison
    // is tried again until it holds or time runs out.
    QTRY_COMPARE(QApplication::focusWidget(), form.Button1);
    QTest::mouseClick(form.RadioButton3, Qt::LeftButton);
    // Back in automatic scaling the top label is (3040 / 5800)^5 = 0.03956, where fixed scaling
    // showed 1.00000.
    QCOMPARE(form.Label1->text(), QStringLiteral("0.03956"));
  }
};

// The test needs the project's Application class, so it does without QTEST_MAIN. The object must
// exist before a form is made and outlive the test, which the order of the two declarations gives.
// qExec returns the number of failed tests, so 0 means success.
int main(int argc, char* argv[]) {
  Application application(argc, argv);
  CommandLineTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "command_line_test.moc"
