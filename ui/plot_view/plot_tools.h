// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the user can take away from the plot: the readout under the pointer, curves kept for
// comparison, and the picture and the values copied or saved. The actions are reached by
// the plot's context menu (right mouse button) and by shortcuts anywhere in the window;
// the plot's tooltip lists them. None of this changes the window until it is used, and
// nothing of it is drawn into the plot picture.

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "calc/lesson.h"
#include "calc/values_table.h"
#include "ui/plot_view/curve_explorer.h"
#include "ui/plot_view/curve_player.h"
#include "ui/plot_view/kept_curves.h"
#include "ui/plot_view/plot_context.h"
#include "ui/plot_view/readout.h"
#include "ui/plot_view/trials_window.h"

namespace ui {

class PlotTools : public QObject {
  Q_OBJECT
 public:
  enum class SaveKind { Picture, Values, Lesson, Trials };
  // Where to save and in which of the forms offered for the kind: for values 0 is the plain
  // CSV and 1 the CSV for the spreadsheets of the user's region. An empty path means cancelled.
  struct SaveChoice {
    // Not explicit: a path alone is a choice of the first form.
    SaveChoice(QString chosenPath = {}, int chosenForm = 0)
        : path(std::move(chosenPath)), form(chosenForm) {}
    QString path;
    int form;
  };
  static constexpr int kRegionalValues = 1;
  // Asks where to save and in which form, starting from `suggestedPath`.
  using SavePathQuery = std::function<SaveChoice(SaveKind kind, const QString& suggestedPath)>;
  // Asks which lesson to open, starting in `folder`; an empty result means cancelled.
  using OpenPathQuery = std::function<QString(const QString& folder)>;
  // The window's side of lessons: its state as a lesson, and opening the lesson at a path.
  struct LessonHooks {
    std::function<calc::Lesson()> current;
    std::function<void(const QString& path)> open;
  };
  // The picture "Save picture…" writes in its second form: the plot with its axes, as the
  // window shows them around it.
  using AxesPicture = std::function<QImage()>;
  static constexpr int kPictureWithAxes = 1;

  // Joins the plot in `context`. The tools are destroyed before the widgets, so that no
  // event of a widget reaches them from a window half torn down.
  explicit PlotTools(PlotContext context);

  QAction* keepAction() const { return keep_; }
  QAction* clearAction() const { return clear_; }
  QAction* copyAction() const { return copy_; }
  QAction* savePictureAction() const { return savePicture_; }
  QAction* saveValuesAction() const { return saveValues_; }
  QAction* openLessonAction() const { return openLesson_; }
  QAction* saveLessonAction() const { return saveLesson_; }
  QMenu* contextMenu() const { return menu_; }

  const KeptCurves& keptCurves() const { return kept_; }
  // Keeps exactly the curves of `temperatures`, oldest first (a lesson's).
  void keepOnly(const std::vector<std::int32_t>& temperatures) { kept_.replace(temperatures); }
  KeptCurvesOverlay* overlay() const { return overlay_; }
  const ReadoutBox* readout() const { return readout_; }

  // The plot picture with the kept curves over it, as the window shows it.
  QImage pictureAsSeen() const;

  // Replace the file dialogs (tests answer them themselves).
  void setSavePathQuery(SavePathQuery query) { savePathQuery_ = std::move(query); }
  void setOpenPathQuery(OpenPathQuery query) { openPathQuery_ = std::move(query); }
  // Lessons are saved and opened through the window; without hooks their actions do nothing.
  void setLessonHooks(LessonHooks hooks) { lessonHooks_ = std::move(hooks); }
  // Without it, the picture is saved without axes in either form.
  void setAxesPicture(AxesPicture picture) { axesPicture_ = std::move(picture); }
  // The window's projector view, switched on and off by the menu's checkable action.
  void setProjectorSwitch(std::function<void(bool on)> project) { project_ = std::move(project); }
  QAction* projectorAction() const { return projector_; }
  QAction* recordTrialAction() const { return recordTrial_; }
  QAction* exploreAction() const { return explore_; }
  QAction* bandAction() const { return band_; }
  QAction* playAction() const { return play_; }
  // The logarithmic view, switched by its checkable action; the window redraws the curve and
  // its axis values for it.
  QAction* logarithmicAction() const { return logarithmic_; }
  bool logarithmic() const { return logarithmic_->isChecked(); }
  void setLogarithmicSwitch(std::function<void()> redraw) { redraw_ = std::move(redraw); }
  CurveExplorer& explorer() const { return *explorer_; }
  CurvePlayer& player() const { return *player_; }
  // The table of trials; made with the first trial.
  TrialsWindow* trialsWindow() const { return trials_; }
  // The readout and the kept curves' labels larger, for the projector view, or as usual.
  void setLarge(bool large);

  // The plot picture has been redrawn for the calculator's current state. Returns the part of
  // the picture to repaint for the tools: where the kept curves were and are now.
  QRegion curveRedrawn();
  // Repaints `area` of the plot picture with the layers over it. Where the kept curves' layer
  // paints the picture itself, the picture's own repaint would be left out for it.
  void repaintPicture(const QRegion& area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* addAction(const QString& text, const QKeySequence& shortcut, void (PlotTools::*slot)());
  QString shortcutList() const;
  void keepCurve();
  void clearKeptCurves();
  void copyPicture();
  void savePictureFile();
  void saveValuesFile();
  void openLessonFile();
  void project();
  void explore();
  void playCurve();
  void showBand();
  void recordTrial();
  void saveTrialsFile();
  void saveLessonFile();
  void switchLogarithmic();
  QString askOpenPath(const QString& folder);
  void keptCurvesChanged();
  void scrolled();
  void updateReadout();
  SaveChoice askSavePath(SaveKind kind, const QString& suggestedPath);
  static QString saveTitle(SaveKind kind);
  static QStringList saveForms(SaveKind kind);
  static QString failedSaveTemplate(SaveKind kind);
  static QString lessonFilter();
  QString suggestedPath(SaveKind kind) const;
  void save(SaveKind kind, const std::function<QString(const SaveChoice& choice)>& write);
  calc::CsvStyle csvStyleOf(const SaveChoice& choice) const;

  PlotContext context_;
  KeptCurves kept_;
  KeptCurvesOverlay* overlay_;
  ReadoutBox* readout_;
  QMenu* menu_;
  QAction* keep_;
  QAction* clear_;
  QAction* copy_;
  QAction* savePicture_;
  QAction* saveValues_;
  QAction* openLesson_;
  QAction* saveLesson_;
  QAction* projector_;
  QAction* recordTrial_;
  QAction* explore_;
  QAction* band_;
  QAction* play_;
  QAction* logarithmic_;
  CurvePlayer* player_;
  CurveExplorer* explorer_;
  std::function<void()> redraw_;
  TrialsWindow* trials_ = nullptr;
  std::optional<QPoint> pointer_;  // in the plot's viewport, while the pointer is over the plot
  SavePathQuery savePathQuery_;
  OpenPathQuery openPathQuery_;
  LessonHooks lessonHooks_;
  AxesPicture axesPicture_;
  std::function<void(bool on)> project_;
  QString lastFolder_;              // where the last file was saved
  std::array<int, 4> lastForms_{};  // by SaveKind: the form each was last saved in
};

}  // namespace ui
