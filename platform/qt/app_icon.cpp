#include "platform/qt/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dusk {

QPixmap AppIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 32.0, size / 32.0);

  QLinearGradient sky(0, 0, 0, 32);
  sky.setColorAt(0, QColor(0x1F, 0x23, 0x4A));
  sky.setColorAt(0.65, QColor(0xB0, 0x4A, 0x5A));
  sky.setColorAt(1, QColor(0xF0, 0xA0, 0x50));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);

  // The ship: a swept wing pointing up-right with a bright canopy and an exhaust flame.
  QPainterPath hull;
  hull.moveTo(25, 7);
  hull.lineTo(14, 24);
  hull.lineTo(15, 17);
  hull.lineTo(8, 18);
  hull.closeSubpath();
  painter.setBrush(QColor(0xE8, 0xEC, 0xF4));
  painter.setPen(QPen(QColor(0x30, 0x34, 0x48), 1.2));
  painter.drawPath(hull);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x58, 0xC8, 0xF0));
  painter.drawEllipse(QPointF(19, 13), 2.2, 2.2);
  painter.setBrush(QColor(0xFF, 0xD0, 0x40));
  painter.drawEllipse(QPointF(10.5, 22.5), 2.5, 2.5);
  return pixmap;
}

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(AppIconPixmap(size));
  return icon;
}

}  // namespace dusk
