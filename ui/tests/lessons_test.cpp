// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons in the running window under the offscreen platform: saved from the plot's menu and
// opened again from it or by a drop, the state put into effect as a whole, and files that are
// not lessons refused with one message and nothing changed.

#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "test_support/qt_warnings.h"
#include "test_support/window_driver.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/lesson_file.h"
#include "ui/plot_view/plot_tools.h"

namespace {

// What the window shows of a state: its texts, the kept curves and the plot's position.
struct Shown {
  QStringList texts;
  std::vector<std::int32_t> kept;
  int position;
  bool automaticScaling;
  int scroll;
  bool operator==(const Shown&) const = default;
};

Shown shownBy(const TForm1& form) {
  std::vector<std::int32_t> kept;
  for (const ui::KeptCurves::Curve& curve : form.plotTools().keptCurves().curves()) {
    kept.push_back(curve.temperature);
  }
  return {{form.Edit1->text(), form.Edit2->text(), form.Edit3->text(), form.Edit4->text(),
           form.Label1->text(), form.Label2->text()},
          kept,
          form.UpDown1->position(),
          form.RadioButton3->isChecked(),
          form.ScrollBox1->horizontalScrollBar()->value()};
}

void showWindow(TForm1& form) {
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
}

bool writeText(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Drags `path` onto the window and drops it there; whether the window took it.
bool drop(TForm1& form, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = form.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&form, &enter);
  if (!enter.isAccepted()) {
    return false;
  }
  QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&form, &dropped);
  return dropped.isAccepted();
}

}  // namespace

class LessonsTest : public QObject {
  Q_OBJECT

 private:
  QStringList errors_;
  QTemporaryDir folder_;

  QString pathIn(const QString& name) const { return folder_.filePath(name); }

  // Sets the window to 13000 K, fixed scale, 3040 K and 5800 K kept, scrolled to 400 px.
  static void prepare(TForm1& form) {
    form.Button1->click();
    form.plotTools().keepAction()->trigger();
    form.Button3->click();
    form.plotTools().keepAction()->trigger();
    form.Button4->click();
    form.RadioButton4->click();
    form.ScrollBox1->horizontalScrollBar()->setValue(400);
  }

 private slots:
  void init() {
    test::failOnQtWarnings();
    test::collectReportedErrors(errors_);
  }

  // A lesson saved from the menu and opened in another window gives the same state and the
  // same texts; its file is the lesson's canonical text.
  void savedLessonOpensTheSameState() {
    TForm1 teacher;
    showWindow(teacher);
    prepare(teacher);
    teacher.plotTools().setSavePathQuery([&](ui::PlotTools::SaveKind kind, const QString&) {
      return kind == ui::PlotTools::SaveKind::Lesson ? pathIn("stars.vcurve") : QString();
    });
    teacher.plotTools().saveLessonAction()->trigger();
    QFile file(pathIn("stars.vcurve"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("{\n  \"format\": \"vareldo-curve-lesson\",\n  \"version\": 1,\n"
                        "  \"temperature\": 13000,\n  \"scaling\": \"fixed\",\n"
                        "  \"kept\": [5800, 3040],\n  \"scroll\": 400\n}\n"));

    TForm1 pupil;
    showWindow(pupil);
    pupil.plotTools().setOpenPathQuery([&](const QString&) { return pathIn("stars.vcurve"); });
    pupil.plotTools().openLessonAction()->trigger();
    QCOMPARE(shownBy(pupil), shownBy(teacher));
    QCOMPARE(pupil.Image1->picture(), teacher.Image1->picture());
    QVERIFY(errors_.isEmpty());
  }

  // The program applies a lesson given at start before its window shows: the plot's position
  // holds once the window is laid out.
  void lessonAppliedBeforeTheWindowShows() {
    TForm1 form;
    form.applyLesson(calc::Lesson{3040, true, {}, 400, "", ""});
    showWindow(form);
    QCOMPARE(form.ScrollBox1->horizontalScrollBar()->value(), 400);
    QCOMPARE(form.Edit1->text(), QStringLiteral("3040"));
  }

  // A title shows in the window's caption and is kept when the lesson is saved again.
  void titleShowsInTheCaption() {
    calc::Lesson lesson;
    lesson.title = "Three <b>stars</b>";
    TForm1 form;
    form.applyLesson(lesson);
    QCOMPARE(form.windowTitle(), QStringLiteral("VARELDO CURVE – Three <b>stars</b>"));
    QCOMPARE(form.currentLesson().title, lesson.title);
  }

  // Files that are no lessons this program reads: one message that says why, and the window
  // as it was.
  void refusedFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("text");  // empty: no file at all
    QTest::addColumn<QString>("reason");
    const QByteArray good = ui::LessonFile::bytes(calc::Lesson{13000, false, {3040}, 0, "", ""});
    QTest::newRow("missing") << QByteArray() << "could not be read";
    QTest::newRow("truncated") << good.left(good.size() / 2) << "damaged at line";
    QTest::newRow("newer")
        << QByteArray(R"({"format": "vareldo-curve-lesson", "version": 2, "colours": 1})")
        << "newer version of the program (lesson format 2; this version reads format 1)";
    QTest::newRow("oversized") << QByteArray(20000, ' ') << "larger than 16 KiB";
    QTest::newRow("temperature out of range")
        << QByteArray(good).replace("13000", "30001") << "field “temperature” has a value";
  }

  void refusedFileChangesNothing() {
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    const QString path = pathIn("refused.vcurve");
    QFile::remove(path);
    QVERIFY(text.isEmpty() || writeText(path, text));
    TForm1 form;
    showWindow(form);
    prepare(form);
    const Shown before = shownBy(form);
    form.plotTools().setOpenPathQuery([&](const QString&) { return path; });
    form.plotTools().openLessonAction()->trigger();
    QCOMPARE(shownBy(form), before);
    QCOMPARE(errors_.size(), 1);
    QVERIFY2(errors_.constFirst().startsWith(QStringLiteral("The lesson “refused.vcurve” was not "
                                                            "opened.")),
             qPrintable(errors_.constFirst()));
    QVERIFY2(errors_.constFirst().contains(reason), qPrintable(errors_.constFirst()));
    QVERIFY(errors_.constFirst().endsWith(QStringLiteral("Nothing was changed.")));
  }

  // A lesson file dropped on the window opens; other files are not taken.
  void droppedLessonOpens() {
    QVERIFY(writeText(pathIn("regulus.vcurve"),
                      ui::LessonFile::bytes(calc::Lesson{13000, true, {2500}, 0, "", ""})));
    QVERIFY(writeText(pathIn("regulus.txt"), "13000"));
    TForm1 form;
    showWindow(form);
    QVERIFY(!drop(form, pathIn("regulus.txt")));
    QCOMPARE(form.UpDown1->position(), 5800);
    QVERIFY(drop(form, pathIn("regulus.vcurve")));
    QCOMPARE(form.Edit1->text(), QStringLiteral("13000"));
    QCOMPARE(shownBy(form).kept, std::vector<std::int32_t>{2500});
    QVERIFY(errors_.isEmpty());
  }

  // The shortcuts clash with none of the window's others, and the menu lists them.
  void lessonActionsHaveTheirOwnShortcuts() {
    TForm1 form;
    QList<QKeySequence> shortcuts;
    for (const QAction* action : form.actions()) {
      QVERIFY2(!shortcuts.contains(action->shortcut()), qPrintable(action->text()));
      shortcuts << action->shortcut();
    }
    QVERIFY(shortcuts.contains(QKeySequence(QKeySequence::Open)));
    QVERIFY(shortcuts.contains(QKeySequence(Qt::CTRL | Qt::Key_L)));
    QVERIFY(
        form.plotTools().contextMenu()->actions().contains(form.plotTools().openLessonAction()));
    QVERIFY(form.Image1->toolTip().contains(QStringLiteral("Open lesson…")));
  }
};

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  LessonsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "lessons_test.moc"
