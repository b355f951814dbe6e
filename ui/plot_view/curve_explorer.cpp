// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/curve_explorer.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>

#include "calc/curve_sound.h"
#include "calc/exitance.h"
#include "calc/number_text.h"

namespace ui {

namespace {

// Turns moves of three slider markers on the picture into text, boxes and sound. A change of value
// reaches cursorMoved or bandMoved, which work out the texts from the current temperature, hand
// them to assistive technology through tell, and place the readout or the band box. Both tell
// nothing while their marker is hidden, so explore and showBand show the markers before calling
// them. The wavelengths live in the sliders alone; cursorWas_ adds the cursor's previous one, from
// which the landmarks of a move are found.
const QColor kCursorColour(0, 0, 160);
const QColor kBandColour(0, 110, 0);
constexpr int kBoxMargin = 4;       // [px] between the band box and the viewport's edge
constexpr int kKeptInView = 60;     // [px] the cursor keeps from the viewport's edges
constexpr int kReadoutHeights = 3;  // the readout beside the cursor a third down the viewport

QString significant(calc::Extended value, int digits, std::string_view separator) {
  return QString::fromStdString(calc::significantText(value, digits, separator));
}

}  // namespace

QString landmarkName(calc::Landmark landmark) {
  switch (landmark) {
    case calc::Landmark::Maximum:
      return CurveExplorer::tr("the maximum");
    case calc::Landmark::VisibleStart:
      return CurveExplorer::tr("the start of the visible band");
    case calc::Landmark::VisibleEnd:
      return CurveExplorer::tr("the end of the visible band");
    case calc::Landmark::BandStart:
      return CurveExplorer::tr("the start of the marked band");
    // BandEnd leaves the switch for the last return, so every path gives a name.
    case calc::Landmark::BandEnd:
      break;
  }
  return CurveExplorer::tr("the end of the marked band");
}

QString positionText(const calc::Readout& readout, std::string_view separator,
                     const std::vector<calc::LandmarkPlace>& reached) {
  const QString position =
      CurveExplorer::tr("%1 nm, %2 W per square metre per nanometre, %3 % of the maximum")
          .arg(readout.wavelengthNm)
          .arg(significant(readout.exitancePerNm, calc::kReadoutDigits, separator),
               significant(readout.percentOfMaximum, calc::kReadoutDigits, separator));
  if (reached.empty()) {
    return position;
  }
  QStringList names;
  for (const calc::LandmarkPlace place : reached) {
    names << landmarkName(place.landmark);
  }
  //: %1 is the position on the curve, %2 the landmarks there, such as "the maximum".
  return CurveExplorer::tr("%1; here: %2").arg(position, names.join(CurveExplorer::tr(", ")));
}

QString bandText(calc::Band band, const calc::BandValues& values) {
  return CurveExplorer::tr("Band from %1 to %2 nm\n%3 W/m²\n%4 % of the total power")
      .arg(band.fromNm)
      .arg(band.toNm)
      .arg(QString::fromStdString(values.powerText), QString::fromStdString(values.shareText));
}

// The markers are children of the picture and scroll with it; the band box is a child of the
// viewport and keeps its corner. cursorWas_ reads cursor_, so the class must go on declaring
// cursor_ before it.
CurveExplorer::CurveExplorer(const PlotContext& context, ReadoutBox* readout, CurvePlayer* player)
    : QObject(context.picture),
      context_(context),
      readout_(readout),
      player_(player),
      cursor_(new WavelengthMarker(context.picture, kCursorColour, false, calc::kBandShortestNm)),
      bandStart_(new WavelengthMarker(context.picture, kBandColour, true, calc::kVisibleFromNm)),
      bandEnd_(new WavelengthMarker(context.picture, kBandColour, true, calc::kVisibleToNm)),
      bandBox_(new ReadoutBox(context.box->viewport())),
      cursorWas_(cursor_->value()) {
  setObjectName(QStringLiteral("CurveExplorer"));
  cursor_->setObjectName(QStringLiteral("CurveCursor"));
  cursor_->setAccessibleName(tr("Cursor on the curve"));
  bandStart_->setObjectName(QStringLiteral("BandStart"));
  bandStart_->setAccessibleName(tr("Start of the marked band"));
  bandEnd_->setObjectName(QStringLiteral("BandEnd"));
  bandEnd_->setAccessibleName(tr("End of the marked band"));
  bandBox_->setObjectName(QStringLiteral("BandBox"));
  bandBox_->setAccessibleName(tr("Power in the marked band"));
  linkMarkers();
  connect(cursor_, &QSlider::valueChanged, this, &CurveExplorer::cursorMoved);
  for (WavelengthMarker* marker : {cursor_, bandStart_, bandEnd_}) {
    connect(marker, &WavelengthMarker::nextLandmarkWanted, this,
            [this, marker](bool longer) { jumpToLandmark(marker, longer); });
    connect(marker, &WavelengthMarker::left, this, &CurveExplorer::leave);
  }
  for (WavelengthMarker* marker : {bandStart_, bandEnd_}) {
    connect(marker, &QSlider::valueChanged, this, &CurveExplorer::bandMoved);
  }
  // The cursor goes when the focus leaves it for another control of the window; a message box
  // or another window taking the focus for a while gives it back.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // `now` is null when the whole application loses the focus, and a message box is a window of
    // its own, so neither hides the cursor.
    const bool elsewhereInWindow = now != nullptr && now->window() == cursor_->window() &&
                                   now != cursor_ && now != bandStart_ && now != bandEnd_;
    if (elsewhereInWindow && cursor_->isVisible()) {
      cursor_->hide();
      readout_->hide();
    }
  });
}

// Tab goes round the cursor and, while they show, the band markers.
void CurveExplorer::linkMarkers() {
  // The ring is cursor, start, end: each marker gets the one after it, then the one before it.
  // This looks at visibility, so it must run again after every showing or hiding of the band.
  if (bandStart_->isVisible()) {
    cursor_->setNeighbours(bandStart_, bandEnd_);
    bandStart_->setNeighbours(bandEnd_, cursor_);
    bandEnd_->setNeighbours(cursor_, bandStart_);
  } else {
    cursor_->setNeighbours(nullptr, nullptr);
  }
}

void CurveExplorer::explore() {
  QWidget* focused = QApplication::focusWidget();
  // A second call while a marker has the focus keeps the widget remembered first; otherwise leave
  // would return to a marker.
  if (focused != cursor_ && focused != bandStart_ && focused != bandEnd_) {
    focusBefore_ = focused;
  }
  cursor_->show();
  cursor_->raise();
  cursor_->setFocus(Qt::ShortcutFocusReason);
  if (!explored_) {
    explored_ = true;
    // Without the blocker, setValue would run cursorMoved here and again below, and the tone would
    // start twice.
    const QSignalBlocker quiet(cursor_);
    cursor_->setValue(calc::PeakWavelengthNmAt(context_.state->Temperature));
  }
  // With the cursor at 500 this gives 499, a move of one nanometre onto 500. The direct call is
  // needed because an unchanged slider emits no valueChanged.
  cursorWas_ = cursor_->value() - 1;  // so that the landmarks where it stands are told
  cursorMoved(cursor_->value());
}

void CurveExplorer::leave() {
  cursor_->hide();
  readout_->hide();
  // The QPointer is null when nothing had the focus before or that widget has been destroyed
  // since; the window takes the focus then.
  if (focusBefore_) {
    focusBefore_->setFocus(Qt::OtherFocusReason);
  } else {
    context_.window->setFocus(Qt::OtherFocusReason);
  }
}

calc::Readout CurveExplorer::readoutAt(int wavelengthNm) const {
  return calc::ReadoutAtWavelength(wavelengthNm, context_.state->Temperature);
}

// Tells the new position with the landmarks the move reached, and sounds its height.
void CurveExplorer::cursorMoved(int wavelengthNm) {
  // Needs the old cursorWas_, so it comes before the update. The update in turn comes before the
  // visibility check, so that moves of a hidden cursor count too.
  const std::vector<calc::LandmarkPlace> reached = calc::LandmarksReached(
      calc::CurveLandmarks(context_.state->Temperature, band()), cursorWas_, wavelengthNm);
  cursorWas_ = wavelengthNm;
  if (!cursor_->isVisible()) {
    return;
  }
  tell(cursor_, positionText(readoutAt(wavelengthNm), *context_.separator, reached));
  const int column = calc::ColumnAtWavelengthNm(wavelengthNm);
  // Scrolling comes before the readout is placed, because it changes where the cursor's column
  // lies in the viewport.
  context_.box->ensureVisible(column, context_.picture->height() / 2, kKeptInView, 0);
  showReadoutAtCursor();
  player_->play(calc::CursorToneAt(wavelengthNm, context_.state->Temperature));
}

void CurveExplorer::showReadoutAtCursor() {
  const QPoint onPicture(calc::ColumnAtWavelengthNm(cursor_->value()), 0);
  QPoint inViewport = context_.picture->mapTo(context_.box->viewport(), onPicture);
  // Only the column is taken from the picture; the height is fixed, so a viewport 600 pixels high
  // puts the readout at 200.
  inViewport.setY(context_.box->viewport()->height() / kReadoutHeights);
  readout_->showBeside(inViewport, readoutText(readoutAt(cursor_->value()), *context_.separator));
}

void CurveExplorer::tell(WavelengthMarker* marker, const QString& text) {
  marker->setAccessibleDescription(text);
  // Sent on every call, even when the text equals the last one.
  QAccessibleEvent changed(marker, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

void CurveExplorer::jumpToLandmark(WavelengthMarker* marker, bool longer) {
  const std::optional<std::int32_t> next = calc::NextLandmarkNm(
      calc::CurveLandmarks(context_.state->Temperature, band()), marker->value(), longer);
  if (next) {
    // The marker's valueChanged does the rest, in cursorMoved or bandMoved. Without a further
    // landmark the marker stays put.
    marker->setValue(*next);
  }
}

void CurveExplorer::showBand(bool shown) {
  // Visibility is set first, since linkMarkers, band and bandMoved all go by it.
  bandStart_->setVisible(shown);
  bandEnd_->setVisible(shown);
  bandBox_->setVisible(shown);
  linkMarkers();
  if (shown) {
    bandStart_->raise();
    bandEnd_->raise();
    bandMoved();
  } else if (QApplication::focusWidget() == bandStart_ || QApplication::focusWidget() == bandEnd_) {
    leave();
  }
}

std::optional<calc::Band> CurveExplorer::band() const {
  // bandStart_ stands for both markers, which showBand shows and hides together.
  if (!bandStart_->isVisible()) {
    return std::nullopt;
  }
  return calc::Band{bandStart_->value(), bandEnd_->value()};
}

// The markers keep their order, a nanometre apart at least; the box shows the band's values
// at its top right, and each marker tells its own position and the band.
void CurveExplorer::bandMoved() {
  // The marker that moved gives way: a start dragged to 700 with the end at 700 goes back to 699.
  // That setValue emits valueChanged and runs bandMoved again with the markers in order, so this
  // call just returns. Called directly rather than by the end marker's signal, it is the start
  // that moves.
  if (bandStart_->value() >= bandEnd_->value()) {
    if (sender() == bandEnd_) {
      bandEnd_->setValue(bandStart_->value() + 1);
    } else {
      bandStart_->setValue(bandEnd_->value() - 1);
    }
    return;
  }
  if (!bandStart_->isVisible()) {
    return;
  }
  const calc::Band marked = *band();
  const std::string& separator = *context_.separator;
  const QString text =
      bandText(marked, calc::BandValuesAt(context_.state->Temperature, marked, separator));
  bandBox_->setText(text);
  // The new text's size is needed before the move, which aligns the right edge: in a viewport 800
  // wide, a box 200 wide goes to x = 800 - 200 - 4 = 596.
  bandBox_->resize(bandBox_->sizeHint());
  bandBox_->move(context_.box->viewport()->width() - bandBox_->width() - kBoxMargin, kBoxMargin);
  bandBox_->show();
  bandBox_->raise();
  // Both markers are told whichever moved, as each description ends with the band's text.
  for (WavelengthMarker* marker : {bandStart_, bandEnd_}) {
    tell(marker, positionText(readoutAt(marker->value()), separator) + QLatin1Char('\n') + text);
  }
}

void CurveExplorer::curveChanged() {
  // Returns early by itself while the band is hidden. The cursor's part below plays no tone and
  // names no landmarks, since the cursor has not moved.
  bandMoved();
  if (cursor_->isVisible()) {
    tell(cursor_, positionText(readoutAt(cursor_->value()), *context_.separator));
    showReadoutAtCursor();
  }
}

void CurveExplorer::setTextScale(qreal scale) {
  bandBox_->setTextScale(scale);
  // A new scale changes the box's size, so it is measured and placed again; while it is hidden,
  // the next showBand does that.
  bandMoved();
}

void CurveExplorer::playCurve() { player_->play(calc::CurveSweep(context_.state->Temperature)); }

}  // namespace ui
