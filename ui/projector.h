// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The projector view: the window's whole client area, its controls working as ever, scaled to
// fill the view with its proportions kept and its pictures smoothed, for a class to read from
// the back of the room.

#include <QGraphicsProxyWidget>
#include <QGraphicsView>

namespace ui {

class ProjectorView : public QGraphicsView {
  Q_OBJECT
 public:
  // Takes `client` (a widget without a parent) into the view.
  ProjectorView(QWidget* parent, QWidget* client);
  // Gives the client back, without a parent; the view is empty afterwards.
  QWidget* release();
  // [1] how many times the client's size it is shown.
  qreal scale() const { return transform().m11(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QGraphicsProxyWidget* proxy_;
};

}  // namespace ui
