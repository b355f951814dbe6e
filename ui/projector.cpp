// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/projector.h"

#include <QGraphicsScene>
#include <algorithm>

namespace ui {

ProjectorView::ProjectorView(QWidget* parent, QWidget* client)
    : QGraphicsView(new QGraphicsScene, parent), proxy_(scene()->addWidget(client)) {
  setObjectName(QStringLiteral("ProjectorView"));
  scene()->setParent(this);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing |
                 QPainter::TextAntialiasing);
  setBackgroundBrush(parent->palette().window());
  // The client area drawn at its own size, then scaled as one picture: smooth, without the
  // seams that parts scaled one by one would leave.
  proxy_->setCacheMode(QGraphicsItem::ItemCoordinateCache);
}

QWidget* ProjectorView::release() {
  QWidget* client = proxy_->widget();
  proxy_->setWidget(nullptr);
  return client;
}

// As large as the view holds, centred.
void ProjectorView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  const QSizeF client = proxy_->size();
  const qreal scale = std::min(viewport()->width() / client.width(),
                               viewport()->height() / client.height());
  setTransform(QTransform::fromScale(scale, scale));
  centerOn(proxy_);
}

}  // namespace ui
