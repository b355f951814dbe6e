// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small control classes the window is built from, each drawn exactly as the layout
// needs it: panels with bevels, group boxes with a flat frame, opaque one-line labels,
// flat edit fields, figures and unscaled pictures. Colours are plain RGB; the system
// colours (button highlight and shadow, window frame) come from the widget's palette.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>
#include <functional>

class QPainter;

namespace ui {

// A colour value packed as 0x00BBGGRR (red in the low byte), as the calculator hands it over.
QColor fromPackedBgr(std::uint32_t packed);

// A filled rectangle with up to two bevels: the outer one along the edge, the inner one
// inside it. A raised bevel is light on the top and left edges, dark on the bottom and right.
class Panel : public QWidget {
  Q_OBJECT
 public:
  enum class Bevel { None, Raised };
  Panel(QWidget* parent, const QColor& colour, Bevel outer, Bevel inner, int bevelWidth);

  QColor colour() const { return colour_; }
  int bevelWidth() const { return bevelWidth_; }
  // [px] the width of the raised edge all round: both bevels together.
  int raisedWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  Bevel outer_;
  Bevel inner_;
  int bevelWidth_;
};

// A filled rectangle with a flat 1-px frame in the window-frame colour that runs round the
// box from frameTop() below its top edge down to its bottom edge.
class GroupBox : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFrameTop = 9;  // [px] half the caption font's line height, less one
  GroupBox(QWidget* parent, const QColor& colour);

  QColor colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

// One line of text at the top-left corner, on an opaque background that fills the whole
// rectangle. The label widens to the right when its text needs more room than the laid-out
// width, and shrinks back no further than that width. It is a QLabel so that assistive
// technology reads its text and, through its buddy, knows the field it names.
class Label : public QLabel {
  Q_OBJECT
 public:
  Label(QWidget* parent, const QRect& geometry, const QString& text, const QColor& background);

  void setText(const QString& text);
  QColor background() const { return background_; }
  // The width the text needs; an empty text measures one blank.
  int textWidth() const;
  // The narrowest the label gets: its width as laid out.
  int laidOutWidth() const { return laidOutWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Widens the label to its text where it shows with its window; a label on a hidden panel
  // is fitted when it is next shown, so that it measures nothing (and loads no font) before.
  void fitWidth();

  QColor background_;
  int laidOutWidth_;
  bool fitPending_ = false;
};

// A single-line field on the window colour with a flat 1-px border in the window-frame colour.
class Edit : public QLineEdit {
  Q_OBJECT
 public:
  explicit Edit(QWidget* parent);

  // A marked field is outlined in red, twice as thick: its text is not taken.
  bool isMarked() const { return marked_; }
  void setMarked(bool marked);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool marked_ = false;
};

// A rectangle or a circle drawn with a 1-px pen and filled with a brush. The circle's
// diameter is the smaller side of the control, centred across the longer one.
class Shape : public QWidget {
  Q_OBJECT
 public:
  enum class Figure { Rectangle, Circle };
  Shape(QWidget* parent, Figure figure, const QColor& pen, const QColor& brush);

  Figure figure() const { return figure_; }
  QColor penColour() const { return pen_; }
  QColor brushColour() const { return brush_; }
  void setBrushColour(const QColor& colour);
  // The square the circle is drawn in, or the whole control for a rectangle.
  QRect figureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Figure figure_;
  QColor pen_;
  QColor brush_;
};

// A picture shown unscaled at the top-left corner. With automatic sizing the control takes
// the size of every picture it is given.
class Image : public QWidget {
  Q_OBJECT
 public:
  enum class Sizing { Fixed, TakePictureSize };
  Image(QWidget* parent, Sizing sizing);

  // Writes the pixels of `area` of a picture to the top left of `rows` (Format_RGB32, at
  // least of the area's size).
  using Composer = std::function<void(const QRect& area, QImage& rows)>;

  QImage picture() const;
  void setPicture(const QImage& picture);
  // Shows a picture of `size` that exists only as `compose`, which is asked for the exposed
  // rows on every repaint and for the whole picture by picture(): nothing of it is kept.
  void setComposedPicture(QSize size, Composer compose);
  // Shows the picture `load` returns, loaded only when the control is first shown or its
  // picture is first asked for, so that a picture nobody looks at costs nothing. For a
  // control of fixed size, whose layout does not wait for the picture.
  void setPictureLoader(std::function<QImage()> load);
  // Paints the composed picture's part within `region` onto `painter`, as a repaint of this
  // control does, with `over` drawing on each strip of rows before it is painted: for a layer
  // over the control that shows the picture with more on it. Without a composed picture it
  // paints nothing.
  void paintComposedWith(QPainter& painter, const QRegion& region, const Composer& over);
  bool composed() const { return compose_ != nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void takePictureSize(QSize size);
  QRect pictureRect() const;
  void paintComposed(QPainter& painter, const QRegion& region, const Composer& over);
  // Puts the picture's `area` together at the top left of `rows`, `over` drawn on it.
  void makeIn(const QRect& area, QImage& rows, const Composer& over) const;
  // The rectangles first..end of one band of a region, within `span`.
  void paintBand(QPainter& painter, const QRect& span, const QRect* first, const QRect* end,
                 const Composer& over);
  // Calls paintStrip(area) for the exposed rectangle cut into strips of rows, top-down.
  template <class PaintStrip>
  static void forEachStrip(const QRect& exposed, PaintStrip paintStrip);
  void loadPicture();
  // Tells Qt whether the picture covers the whole control with opaque pixels, so that what
  // lies beneath is not painted first on every repaint.
  void updateOpacity();

  QImage picture_;
  std::function<QImage()> load_;  // set while a picture waits to be loaded
  Composer compose_;              // set while the picture is a composed one
  QSize composedSize_;
  QImage strip_;  // where a composed picture is put together for the screen
  Sizing sizing_;
};

// A horizontal scroll bar of a fixed thickness, whatever the style's default extent.
class FixedHeightScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  FixedHeightScrollBar(QWidget* parent, int height);
  QSize sizeHint() const override;

 private:
  int height_;
};

}  // namespace ui
