// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

constexpr int kStripRows = 16;  // [px] of a picture made ready for the screen at once

// Draws a bevel of `width` lines just inside `rect` and returns the rectangle inside it.
QRect drawBevel(QPainter& painter, QRect rect, Panel::Bevel bevel, int width,
                const QPalette& palette) {
  if (bevel == Panel::Bevel::None) {
    return rect;
  }
  const QColor light = palette.color(QPalette::Light);
  const QColor dark = palette.color(QPalette::Dark);
  for (int i = 0; i < width; ++i) {
    painter.setPen(light);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    rect.adjust(1, 1, -1, -1);
  }
  return rect;
}

// The frame colour of flat controls: the darkest colour the palette offers for edges.
QColor windowFrameColour(const QPalette& palette) { return palette.color(QPalette::Shadow); }

// Outlines `rect` with a 1-px line that covers its outermost pixels and nothing outside.
void drawOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
  painter.setPen(colour);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

}  // namespace

QColor fromPackedBgr(std::uint32_t packed) {
  return QColor(static_cast<int>(packed & 0xFFu), static_cast<int>((packed >> 8) & 0xFFu),
                static_cast<int>((packed >> 16) & 0xFFu));
}

Panel::Panel(QWidget* parent, const QColor& colour, Bevel outer, Bevel inner, int bevelWidth)
    : QWidget(parent), colour_(colour), outer_(outer), inner_(inner), bevelWidth_(bevelWidth) {}

int Panel::raisedWidth() const {
  return bevelWidth_ * ((outer_ == Bevel::Raised ? 1 : 0) + (inner_ == Bevel::Raised ? 1 : 0));
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
  const QRect insideOuter = drawBevel(painter, rect(), outer_, bevelWidth_, palette());
  drawBevel(painter, insideOuter, inner_, bevelWidth_, palette());
}

GroupBox::GroupBox(QWidget* parent, const QColor& colour) : QWidget(parent), colour_(colour) {}

void GroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
  drawOutline(painter, rect().adjusted(0, kFrameTop, 0, 0), windowFrameColour(palette()));
}

Label::Label(QWidget* parent, const QRect& geometry, const QString& text, const QColor& background)
    : QLabel(parent), background_(background), laidOutWidth_(geometry.width()) {
  setTextFormat(Qt::PlainText);
  QLabel::setText(text);
  setGeometry(geometry);
}

void Label::setText(const QString& text) {
  QLabel::setText(text);
  fitWidth();
  update();
}

int Label::textWidth() const {
  return fontMetrics().horizontalAdvance(text().isEmpty() ? QStringLiteral(" ") : text());
}

void Label::fitWidth() {
  fitPending_ = !isVisibleTo(window());
  if (!fitPending_) {
    resize(std::max(laidOutWidth_, textWidth()), height());
  }
}

void Label::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (fitPending_) {
    fitWidth();
  }
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fitWidth();
  }
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(0, fontMetrics().ascent(), text());
}

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setTextMargins(1, 1, 1, 1);
  setAutoFillBackground(true);
}

void Edit::setMarked(bool marked) {
  marked_ = marked;
  update();
}

void Edit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  if (marked_) {
    drawOutline(painter, rect(), Qt::red);
    drawOutline(painter, rect().adjusted(1, 1, -1, -1), Qt::red);
  } else {
    drawOutline(painter, rect(), windowFrameColour(palette()));
  }
}

Shape::Shape(QWidget* parent, Figure figure, const QColor& pen, const QColor& brush)
    : QWidget(parent), figure_(figure), pen_(pen), brush_(brush) {}

void Shape::setBrushColour(const QColor& colour) {
  brush_ = colour;
  update();
}

QRect Shape::figureRect() const {
  if (figure_ == Figure::Rectangle) {
    return rect();
  }
  const int diameter = std::min(width(), height());
  return QRect((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(pen_);
  painter.setBrush(brush_);
  // A 1-px pen covers one pixel more than the rectangle it outlines: shrink by one so the
  // figure covers exactly its rectangle.
  const QRect outline = figureRect().adjusted(0, 0, -1, -1);
  if (figure_ == Figure::Rectangle) {
    painter.drawRect(outline);
  } else {
    painter.drawEllipse(outline);
  }
}

Image::Image(QWidget* parent, Sizing sizing) : QWidget(parent), sizing_(sizing) {}

QImage Image::picture() const {
  if (compose_) {
    QImage whole(composedSize_, QImage::Format_RGB32);
    compose_(whole.rect(), whole);
    return whole.convertToFormat(QImage::Format_RGB888);
  }
  // Loading on request fills a cache: the caller sees the picture the control stands for.
  const_cast<Image*>(this)->loadPicture();
  return picture_;
}

void Image::setPicture(const QImage& picture) {
  load_ = nullptr;
  compose_ = nullptr;
  picture_ = picture;
  takePictureSize(picture_.size());
}

void Image::setComposedPicture(QSize size, Composer compose) {
  load_ = nullptr;
  picture_ = QImage();
  strip_ = QImage();
  compose_ = std::move(compose);
  composedSize_ = size;
  takePictureSize(size);
}

void Image::takePictureSize(QSize size) {
  if (sizing_ == Sizing::TakePictureSize && !size.isEmpty()) {
    resize(size);
  }
  updateOpacity();
  update();
}

QRect Image::pictureRect() const {
  return compose_ ? QRect(QPoint(0, 0), composedSize_) : picture_.rect();
}

void Image::resizeEvent(QResizeEvent*) { updateOpacity(); }

void Image::updateOpacity() {
  setAttribute(Qt::WA_OpaquePaintEvent,
               !picture_.hasAlphaChannel() && pictureRect().contains(rect()));
}

void Image::setPictureLoader(std::function<QImage()> load) {
  Q_ASSERT(sizing_ == Sizing::Fixed);
  picture_ = QImage();
  compose_ = nullptr;
  updateOpacity();
  load_ = std::move(load);
  if (isVisible()) {
    loadPicture();
  }
}

void Image::loadPicture() {
  if (load_) {
    setPicture(std::exchange(load_, nullptr)());
  }
}

void Image::showEvent(QShowEvent* event) {
  loadPicture();
  QWidget::showEvent(event);
}

// Only the exposed part is painted, a strip of rows at a time, so that no large copy is held:
// a composed picture is put together in the screen's 32-bit format in one kept strip, a 24-bit
// one (the pictures of the information panel) converted to it, and the painter's part is a
// plain copy of pixels; other pictures are left to the painter.
void Image::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (compose_) {
    paintComposed(painter, event->region(), nullptr);
    return;
  }
  const QRect exposed = event->rect() & pictureRect();
  if (exposed.isEmpty()) {
    return;
  }
  if (picture_.format() == QImage::Format_RGB888) {
    forEachStrip(exposed, [&](const QRect& area) {
      const QImage rows(picture_.constScanLine(area.top()) +
                            static_cast<qsizetype>(area.left()) * picture_.depth() / 8,
                        area.width(), area.height(), picture_.bytesPerLine(), picture_.format());
      painter.drawImage(area.topLeft(), rows.convertToFormat(QImage::Format_RGB32));
    });
  } else {
    painter.drawImage(exposed.topLeft(), picture_, exposed);
  }
}

void Image::paintComposedWith(QPainter& painter, const QRegion& region, const Composer& over) {
  if (compose_) {
    paintComposed(painter, region, over);
  }
}

// A region keeps its rectangles in bands, each band's with one top and one height, left to
// right. A band's rectangles are put together side by side in the strip and painted in one copy
// of the span they lie in, which the painter clips to the region being painted.
void Image::paintComposed(QPainter& painter, const QRegion& region, const Composer& over) {
  const QRect picture = pictureRect();
  for (auto band = region.begin(); band != region.end();) {
    auto bandEnd = band;
    while (bandEnd != region.end() && bandEnd->top() == band->top() &&
           bandEnd->height() == band->height()) {
      ++bandEnd;
    }
    const QRect span =
        QRect(QPoint(band->left(), band->top()), QPoint((bandEnd - 1)->right(), band->bottom())) &
        picture;
    if (!span.isEmpty()) {
      paintBand(painter, span, band, bandEnd, over);
    }
    band = bandEnd;
  }
}

void Image::makeIn(const QRect& area, QImage& rows, const Composer& over) const {
  compose_(area, rows);
  if (over) {
    over(area, rows);
  }
}

void Image::paintBand(QPainter& painter, const QRect& span, const QRect* first, const QRect* end,
                      const Composer& over) {
  if (strip_.width() < span.width()) {
    strip_ = QImage(span.width(), kStripRows, QImage::Format_RGB32);
  }
  const qsizetype stride = strip_.bytesPerLine();
  forEachStrip(span, [&](const QRect& rows) {
    for (const QRect* part = first; part != end; ++part) {
      const QRect area = QRect(part->left(), rows.top(), part->width(), rows.height()) & span;
      if (area.isEmpty()) {
        continue;
      }
      if (area.left() == span.left()) {  // at the strip's own start: no view of it needed
        makeIn(area, strip_, over);
        continue;
      }
      QImage at(strip_.bits() + (area.left() - span.left()) * qsizetype{sizeof(QRgb)}, area.width(),
                area.height(), stride, QImage::Format_RGB32);
      makeIn(area, at, over);
    }
    painter.drawImage(rows.topLeft(), strip_, QRect(QPoint(0, 0), rows.size()));
  });
}

template <class PaintStrip>
void Image::forEachStrip(const QRect& exposed, PaintStrip paintStrip) {
  for (int top = exposed.top(); top <= exposed.bottom(); top += kStripRows) {
    paintStrip(QRect(exposed.left(), top, exposed.width(),
                     std::min(kStripRows, exposed.bottom() + 1 - top)));
  }
}

FixedHeightScrollBar::FixedHeightScrollBar(QWidget* parent, int height)
    : QScrollBar(Qt::Horizontal, parent), height_(height) {}

QSize FixedHeightScrollBar::sizeHint() const {
  return QSize(QScrollBar::sizeHint().width(), height_);
}

}  // namespace ui
