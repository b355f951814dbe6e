// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's lessons: its state saved as one, a lesson file opened from the plot's menu, by
// a drop or at start, and its state put into effect; and the plot tools' other way back to the
// window, for the picture with the axes.

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <optional>

#include "ui/application.h"
#include "ui/form1.h"
#include "ui/lesson_file.h"
#include "ui/plot_view/plot_tools.h"

namespace {

// The one local lesson file that `data` carries, if that is what it carries.
std::optional<QString> lessonFileIn(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
      !data->urls().constFirst().isLocalFile()) {
    return std::nullopt;
  }
  const QString path = data->urls().constFirst().toLocalFile();
  if (QFileInfo(path).suffix().compare(QLatin1String(ui::kLessonSuffix), Qt::CaseInsensitive) !=
      0) {
    return std::nullopt;
  }
  return path;
}

}  // namespace

// The plot's tools reach the window for its lessons, the picture with the axes and the
// projector view.
void TForm1::bindWindowTools() {
  setAcceptDrops(true);
  plotTools().setLessonHooks(
      {[this] { return currentLesson(); }, [this](const QString& path) { openLesson(path); }});
  plotTools().setAxesPicture([this] { return plotPictureWithAxes(); });
  plotTools().setProjectorSwitch([this](bool on) { setProjectorView(on); });
  plotTools().setLogarithmicSwitch([this] { Application::runGuarded([this] { Recalculate(); }); });
}

calc::Lesson TForm1::currentLesson() const {
  calc::Lesson lesson;
  lesson.temperature = UpDown1->position();
  lesson.automaticScaling = RadioButton3->isChecked();
  for (const ui::KeptCurves::Curve& curve : plotTools().keptCurves().curves()) {
    lesson.kept.push_back(curve.temperature);
  }
  lesson.scroll = ScrollBox1->horizontalScrollBar()->value();
  lesson.title = lessonTitle_;
  lesson.language = lessonLanguage_;
  return lesson;
}

void TForm1::openLesson(const QString& path) {
  const ui::LessonFile::Opening opening = ui::LessonFile::read(path);
  if (!opening.lesson) {
    Application::reportError(ui::LessonFile::notOpenedTemplate().arg(
        QDir::toNativeSeparators(QFileInfo(path).fileName()), opening.reason));
    return;
  }
  Application::runGuarded([&] { applyLesson(*opening.lesson); });
}

// The switch is set without its handlers, and the one cycle runs with everything in place.
void TForm1::applyLesson(const calc::Lesson& lesson) {
  {
    const QSignalBlocker on(RadioButton3);
    const QSignalBlocker off(RadioButton4);
    (lesson.automaticScaling ? RadioButton3 : RadioButton4)->setChecked(true);
  }
  calculator_.AutoScale = lesson.automaticScaling;
  lessonTitle_ = lesson.title;
  lessonLanguage_ = lesson.language;
  setWindowTitle(lesson.title.empty() ? QString::fromLatin1(kWindowTitle)
                                      : tr("%1 – %2").arg(QLatin1String(kWindowTitle),
                                                          QString::fromStdString(lesson.title)));
  plotTools().keepOnly(lesson.kept);
  UpDown1->setPosition(lesson.temperature);
  Recalculate();
  ScrollBox1->horizontalScrollBar()->setValue(lesson.scroll);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (lessonFileIn(event->mimeData())) {
    event->acceptProposedAction();
  }
}

void TForm1::dropEvent(QDropEvent* event) {
  if (const std::optional<QString> path = lessonFileIn(event->mimeData())) {
    event->acceptProposedAction();
    openLesson(*path);
  }
}
