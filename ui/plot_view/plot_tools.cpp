// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/plot_tools.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolTip>
#include <algorithm>

#include "ui/application.h"
#include "ui/export.h"
#include "ui/lesson_file.h"

namespace ui {

namespace {

// Turns the plot's menu actions, shortcuts and mouse events into work on the kept curves, the
// readout, the explorer and the files the user saves or opens. Changes to the kept curves come
// back through their changed signal, which places them anew and repaints what moved. Each kind of
// file passes through one save routine, which asks for a path, remembers folder and form, calls
// the kind's own writer and reports a failure. The temperature is read from the calculator's state
// at the moment of use, and the kept curves' placing is as fresh as the last curveRedrawn, so that
// must run after the curve or its scale changes.
QString fileSuffix(PlotTools::SaveKind kind) {
  switch (kind) {
    case PlotTools::SaveKind::Picture:
      return QStringLiteral("png");
    case PlotTools::SaveKind::Values:
    case PlotTools::SaveKind::Trials:
      return QStringLiteral("csv");
    case PlotTools::SaveKind::Lesson:
      break;
  }
  return QLatin1String(kLessonSuffix);
}

// Matters only until a first save or open has set lastFolder_, which then serves for all kinds.
QStandardPaths::StandardLocation folderFor(PlotTools::SaveKind kind) {
  return kind == PlotTools::SaveKind::Picture ? QStandardPaths::PicturesLocation
                                              : QStandardPaths::DocumentsLocation;
}

// Keeps the order of curves(), oldest first, and so hands valuesCsv the temperatures in that
// order.
std::vector<std::int32_t> temperaturesOf(const KeptCurves& kept) {
  std::vector<std::int32_t> temperatures;
  for (const KeptCurves::Curve& curve : kept.curves()) {
    temperatures.push_back(curve.temperature);
  }
  return temperatures;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// context_ must be declared before the members built from it, and readout_ and player_ before
// explorer_, which takes both.
PlotTools::PlotTools(PlotContext context)
    : context_(std::move(context)),
      overlay_(new KeptCurvesOverlay(context_.picture)),
      readout_(new ReadoutBox(context_.box->viewport())),
      menu_(new QMenu(context_.window)),
      player_(
          new CurvePlayer([](const QString& message) { Application::reportError(message); }, this)),
      explorer_(new CurveExplorer(context_, readout_, player_)),
      savePathQuery_(
          [this](SaveKind kind, const QString& path) { return askSavePath(kind, path); }),
      openPathQuery_([this](const QString& folder) { return askOpenPath(folder); }) {
  setObjectName(QStringLiteral("PlotTools"));
  menu_->setObjectName(QStringLiteral("PlotMenu"));
  keep_ =
      addAction(tr("&Keep this curve"), QKeySequence(Qt::CTRL | Qt::Key_K), &PlotTools::keepCurve);
  clear_ = addAction(tr("C&lear kept curves"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                     &PlotTools::clearKeptCurves);
  menu_->addSeparator();
  copy_ = addAction(tr("&Copy picture"), QKeySequence::Copy, &PlotTools::copyPicture);
  savePicture_ = addAction(tr("&Save picture…"), QKeySequence::Save, &PlotTools::savePictureFile);
  saveValues_ = addAction(tr("Save &values…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                          &PlotTools::saveValuesFile);
  menu_->addSeparator();
  openLesson_ = addAction(tr("&Open lesson…"), QKeySequence::Open, &PlotTools::openLessonFile);
  saveLesson_ = addAction(tr("Save less&on…"), QKeySequence(Qt::CTRL | Qt::Key_L),
                          &PlotTools::saveLessonFile);
  menu_->addSeparator();
  recordTrial_ = addAction(tr("&Record this trial"), QKeySequence(Qt::CTRL | Qt::Key_T),
                           &PlotTools::recordTrial);
  projector_ = addAction(tr("&Projector view"), QKeySequence(Qt::Key_F11), &PlotTools::project);
  // The check mark is the state itself: project() reads it back with isChecked(), as showBand()
  // does for its own action.
  projector_->setCheckable(true);
  menu_->addSeparator();
  explore_ = addAction(tr("&Explore the curve"), QKeySequence(Qt::Key_F7), &PlotTools::explore);
  play_ = addAction(tr("Pl&ay the curve"), QKeySequence(Qt::Key_F8), &PlotTools::playCurve);
  band_ = addAction(tr("&Band markers"), QKeySequence(Qt::CTRL | Qt::Key_B), &PlotTools::showBand);
  band_->setCheckable(true);
  logarithmic_ = addAction(tr("Lo&garithmic view"), QKeySequence(Qt::CTRL | Qt::Key_G),
                           &PlotTools::switchLogarithmic);
  logarithmic_->setCheckable(true);
  // Nothing is kept at the start; from here on keptCurvesChanged sets this after each change.
  clear_->setEnabled(false);

  // Without tracking, Qt sends mouse moves only while a button is held, and the readout would not
  // follow a bare pointer.
  context_.picture->setMouseTracking(true);
  context_.picture->installEventFilter(this);
  // Must come after the last addAction, since shortcutList reads the text and shortcut of every
  // action.
  context_.picture->setToolTip(shortcutList());
  connect(context_.box->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          &PlotTools::scrolled);
  connect(&kept_, &KeptCurves::changed, this, &PlotTools::keptCurvesChanged);
}

QAction* PlotTools::addAction(const QString& text, const QKeySequence& shortcut,
                              void (PlotTools::*slot)()) {
  auto* action = new QAction(text, context_.window);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  // The slots take no argument, so the checked flag that triggered carries is dropped. A checkable
  // action has already changed its state when triggered is sent, so a slot that asks isChecked()
  // gets the new one.
  connect(action, &QAction::triggered, this, slot);
  // A shortcut works only for an action that belongs to a widget of the active window; adding it
  // to the window as well as the menu lets the keys work while the menu is closed.
  context_.window->addAction(action);
  menu_->addAction(action);
  return action;
}

// "Right-click for the curve menu", then one line per action with its shortcut, and the key
// that takes the focus to the plot.
QString PlotTools::shortcutList() const {
  QStringList lines{tr("Right-click for the curve menu:")};
  // An action added to the menu must be added here too, or the tooltip leaves it out. The order is
  // the menu's.
  for (const QAction* action :
       {keep_, clear_, copy_, savePicture_, saveValues_, openLesson_, saveLesson_, recordTrial_,
        projector_, explore_, play_, band_, logarithmic_}) {
    // The ampersand marks the menu's access key and would show in a tooltip: "C&lear kept curves"
    // becomes "Clear kept curves", followed by its shortcut as the platform writes it.
    lines << tr("%1 (%2)").arg(QString(action->text()).remove(QLatin1Char('&')),
                               action->shortcut().toString(QKeySequence::NativeText));
  }
  lines << tr("F6 takes the keyboard to the plot: Left, Right, Home and End move along it.");
  return lines.join(QLatin1Char('\n'));
}

QImage PlotTools::pictureAsSeen() const {
  const QImage& picture = context_.picture->picture();
  // Both ways give an image apart from the one on screen, which is never drawn into. The curves
  // are taken as the last refresh placed them.
  return kept_.empty() ? picture.copy() : withKeptCurves(picture, overlay_->placed());
}

bool PlotTools::eventFilter(QObject* watched, QEvent* event) {
  if (watched == context_.picture) {
    switch (event->type()) {
      case QEvent::MouseMove:
        // Kept in the viewport's coordinates, not the picture's, so that it stays right when the
        // picture scrolls beneath a still pointer.
        pointer_ = context_.picture->mapTo(context_.box->viewport(),
                                           static_cast<QMouseEvent*>(event)->position().toPoint());
        updateReadout();
        break;
      case QEvent::Leave:
        // Forgetting the position, besides hiding the box, keeps a later scroll or redraw from
        // bringing the readout back.
        pointer_.reset();
        readout_->hide();
        break;
      case QEvent::ContextMenu:
        // The readout stays away from the menu until the mouse next moves over the picture.
        pointer_.reset();
        readout_->hide();
        menu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      case QEvent::ToolTip:
        // Shown here rather than by the widget, so that the tooltip is already up when
        // updateReadout looks for a place clear of it. Returning true then keeps Qt from handling
        // the event again.
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           context_.picture->toolTip(), context_.picture);
        updateReadout();
        return true;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

namespace {

// Where the tooltip shows, in `widget`'s coordinates; empty while none shows.
QRect shownToolTip(const QWidget* widget) {
  if (!QToolTip::isVisible()) {
    return {};
  }
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    // Qt offers no access to its tooltip's window, so it is found by the object name Qt gives it.
    // A top-level window's position is in global coordinates, hence the mapping.
    if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible()) {
      return QRect(widget->mapFromGlobal(window->pos()), window->size());
    }
  }
  return {};
}

}  // namespace

// The readout for the picture column under the pointer, for the current curve; it follows
// the scroll position, since the picture moves under a pointer that stays, and keeps off the
// plot's tooltip.
void PlotTools::updateReadout() {
  // Nothing to hide here: whatever resets pointer_ hides the readout itself.
  if (!pointer_) {
    return;
  }
  // With the picture scrolled 300 pixels to the left, a pointer at x = 100 in the viewport is over
  // column 400.
  const QPoint onPicture = context_.picture->mapFrom(context_.box->viewport(), *pointer_);
  const std::optional<calc::Readout> readout =
      context_.picture->rect().contains(onPicture)
          ? calc::ReadoutAtColumn(onPicture.x(), context_.state->Temperature)
          : std::nullopt;
  if (!readout) {
    readout_->hide();
    return;
  }
  readout_->showBeside(*pointer_, readoutText(*readout, *context_.separator),
                       shownToolTip(context_.box->viewport()));
}

// Every kept curve moves with the current curve's scale.
QRegion PlotTools::curveRedrawn() {
  // The caller must repaint the returned region; it covers the places the curves left as well as
  // those they now take.
  const QRegion moved = overlay_->refresh(kept_, calc::PlacementOf(*context_.state, logarithmic()));
  keep_->setEnabled(!kept_.contains(context_.state->Temperature));
  updateReadout();
  explorer_->curveChanged();
  return moved;
}

void PlotTools::repaintPicture(const QRegion& area) {
  context_.picture->update(area);
  // The visible layer paints the picture and curves together, so it needs the same area repainted,
  // or it would go on showing the old picture there.
  if (overlay_->isVisible()) {
    overlay_->update(area);
  }
}

// A scroll moves the kept curves' layer with the picture; it is repainted whole all the same,
// as after any other change of what the plot shows.
void PlotTools::scrolled() {
  if (!kept_.empty()) {
    overlay_->update();
  }
  updateReadout();
}

void PlotTools::keptCurvesChanged() {
  clear_->setEnabled(!kept_.empty());
  // The argument is worked out first, so the layer has been shown or hidden before repaintPicture
  // asks whether it is visible.
  repaintPicture(curveRedrawn());
}

// No repaint here: the model's changed signal leads to keptCurvesChanged, which does it.
void PlotTools::keepCurve() { kept_.keep(context_.state->Temperature); }

void PlotTools::clearKeptCurves() { kept_.clear(); }

void PlotTools::copyPicture() { QGuiApplication::clipboard()->setImage(pictureAsSeen()); }

void PlotTools::savePictureFile() {
  save(SaveKind::Picture, [this](const SaveChoice& choice) {
    // The chosen form alone is not enough, since axesPicture_ is called only if it has been set.
    const bool withAxes = choice.form == kPictureWithAxes && axesPicture_;
    const QByteArray png = pngBytes(withAxes ? axesPicture_() : pictureAsSeen());
    // A writer returns the reason it failed, or an empty string for success; save relies on this.
    return png.isEmpty() ? tr("the picture could not be encoded") : writeFile(choice.path, png);
  });
}

void PlotTools::saveValuesFile() {
  save(SaveKind::Values, [this](const SaveChoice& choice) {
    return writeFile(choice.path, valuesCsv(context_.state->Temperature, temperaturesOf(kept_),
                                            csvStyleOf(choice)));
  });
}

// The plain CSV, or the form for the spreadsheets of the user's region.
calc::CsvStyle PlotTools::csvStyleOf(const SaveChoice& choice) const {
  return choice.form == kRegionalValues ? calc::RegionalCsv(*context_.separator) : calc::kPlainCsv;
}

void PlotTools::recordTrial() {
  // The window is made at the first trial and kept for later ones, so its save button is connected
  // just once.
  if (trials_ == nullptr) {
    trials_ = new TrialsWindow(context_.window);
    connect(trials_->saveButton(), &QPushButton::clicked, this, &PlotTools::saveTrialsFile);
  }
  trials_->record(context_.state->Temperature, *context_.separator);
}

void PlotTools::saveTrialsFile() {
  save(SaveKind::Trials, [this](const SaveChoice& choice) {
    // The button that leads here belongs to the trials window, so trials_ is set by then.
    return writeFile(choice.path, QByteArray::fromStdString(
                                      calc::TrialsCsv(trials_->trials(), csvStyleOf(choice))));
  });
}

void PlotTools::explore() { explorer_->explore(); }

void PlotTools::playCurve() { explorer_->playCurve(); }

void PlotTools::showBand() { explorer_->showBand(band_->isChecked()); }

void PlotTools::switchLogarithmic() {
  // The action only asks for a redraw, if one has been provided; curveRedrawn then passes
  // logarithmic() on to the placing.
  if (redraw_) {
    redraw_();
  }
}

void PlotTools::project() {
  if (project_) {
    project_(projector_->isChecked());
  }
}

// Half as large again: legible from the back of a classroom, beside a window that fills the
// projector's screen.
void PlotTools::setLarge(bool large) {
  constexpr qreal kLargeScale = 1.5;
  const qreal scale = large ? kLargeScale : 1;
  // The overlay takes up the new scale only at its next refresh, so this must precede curveRedrawn
  // below.
  overlay_->setLabelScale(scale);
  readout_->setTextScale(scale);
  explorer_->setTextScale(scale);
  repaintPicture(curveRedrawn());
}

void PlotTools::openLessonFile() {
  // Tested before the dialog, so the user is not asked for a file that nothing would open.
  if (!lessonHooks_.open) {
    return;
  }
  const QString folder = lastFolder_.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : lastFolder_;
  const QString path = openPathQuery_(folder);
  if (!path.isEmpty()) {
    // A cancelled dialog leaves the folder as it was; a chosen path sets it for later saves too.
    lastFolder_ = QFileInfo(path).absolutePath();
    lessonHooks_.open(path);
  }
}

void PlotTools::saveLessonFile() {
  if (!lessonHooks_.current) {
    return;
  }
  save(SaveKind::Lesson, [this](const SaveChoice& choice) {
    return writeFile(choice.path, LessonFile::bytes(lessonHooks_.current()));
  });
}

// Asks for the path and writes the file; a failure is shown to the user.
void PlotTools::save(SaveKind kind, const std::function<QString(const SaveChoice& choice)>& write) {
  const SaveChoice choice = savePathQuery_(kind, suggestedPath(kind));
  if (choice.path.isEmpty()) {
    return;
  }
  // Remembered before writing, so that after a failed write the next dialog opens with the same
  // folder and form. The folder is shared by all kinds, the form is kept for each. lastForms_ is
  // indexed by the kind's value and needs an entry for every one.
  lastFolder_ = QFileInfo(choice.path).absolutePath();
  lastForms_[static_cast<std::size_t>(kind)] = choice.form;
  const QString reason = write(choice);
  if (reason.isEmpty()) {
    return;
  }
  Application::reportError(
      failedSaveTemplate(kind).arg(QDir::toNativeSeparators(choice.path), reason));
}

QString PlotTools::failedSaveTemplate(SaveKind kind) {
  switch (kind) {
    case SaveKind::Picture:
      // Here %1 is the path and %2 the reason, and a translation must keep both. The promise about
      // an existing file holds only while writeFile leaves the old one whole when it fails.
      return tr("The picture could not be saved as “%1”: %2. A file already there is unchanged.");
    case SaveKind::Values:
      return tr("The values could not be saved as “%1”: %2. A file already there is unchanged.");
    case SaveKind::Trials:
      return tr("The trials could not be saved as “%1”: %2. A file already there is unchanged.");
    case SaveKind::Lesson:
      break;
  }
  return tr("The lesson could not be saved as “%1”: %2. A file already there is unchanged.");
}

// "vareldo-curve-5800K.png" (the trials: "vareldo-curve-trials.csv") in the folder of the last
// save, or the user's pictures or documents folder.
QString PlotTools::suggestedPath(SaveKind kind) const {
  const QString folder =
      lastFolder_.isEmpty() ? QStandardPaths::writableLocation(folderFor(kind)) : lastFolder_;
  // Trials span several temperatures, so their name carries none. For the values at 5800 K the
  // other branch gives "vareldo-curve-5800K.csv".
  const QString name = kind == SaveKind::Trials
                           ? QStringLiteral("%1-trials.csv").arg(QLatin1String(VARELDO_PROGRAM))
                           : QStringLiteral("%1-%2K.%3")
                                 .arg(QLatin1String(VARELDO_PROGRAM))
                                 .arg(context_.state->Temperature)
                                 .arg(fileSuffix(kind));
  return QDir(folder).filePath(name);
}

PlotTools::SaveChoice PlotTools::askSavePath(SaveKind kind, const QString& suggestedPath) {
  QFileDialog dialog(context_.window, saveTitle(kind));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const QStringList forms = saveForms(kind);
  dialog.setNameFilters(forms);
  // Selecting works only among filters already set, so this follows setNameFilters.
  dialog.selectNameFilter(forms.value(lastForms_[static_cast<std::size_t>(kind)]));
  // Added to a name typed without one: "sun" is saved as "sun.png" for a picture.
  dialog.setDefaultSuffix(fileSuffix(kind));
  dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
  dialog.selectFile(QFileInfo(suggestedPath).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    // The empty path tells save that the user cancelled.
    return {};
  }
  // The form is the filter's place in the list, since both forms of a kind share a suffix and the
  // path cannot tell them apart. An unknown filter gives -1, raised to 0, the default form.
  return {dialog.selectedFiles().constFirst(),
          static_cast<int>(std::max<qsizetype>(0, forms.indexOf(dialog.selectedNameFilter())))};
}

QString PlotTools::saveTitle(SaveKind kind) {
  switch (kind) {
    case SaveKind::Picture:
      return tr("Save picture");
    case SaveKind::Values:
      return tr("Save values");
    case SaveKind::Trials:
      return tr("Save trials");
    case SaveKind::Lesson:
      break;
  }
  return tr("Save lesson");
}

// The forms a kind is saved in, as the file dialog names them; the first is the default.
QStringList PlotTools::saveForms(SaveKind kind) {
  switch (kind) {
    case SaveKind::Picture:
      // A form's place here is its number, compared with kPictureWithAxes or, for the tables,
      // kRegionalValues; reordering a list means changing those too. The texts within a list must
      // differ, in translations as well, because askSavePath finds the form by its text.
      return {tr("PNG pictures (*.png)"), tr("PNG pictures with the axes (*.png)")};
    case SaveKind::Values:
    case SaveKind::Trials:
      return {tr("CSV tables (*.csv)"), tr("CSV tables for this region's spreadsheets (*.csv)")};
    case SaveKind::Lesson:
      break;
  }
  return {lessonFilter()};
}

QString PlotTools::lessonFilter() { return tr("Lessons (*.%1)").arg(QLatin1String(kLessonSuffix)); }

QString PlotTools::askOpenPath(const QString& folder) {
  // Gives an empty string when cancelled, which openLessonFile takes as nothing to do.
  return QFileDialog::getOpenFileName(context_.window, tr("Open lesson"), folder, lessonFilter());
}

}  // namespace ui
