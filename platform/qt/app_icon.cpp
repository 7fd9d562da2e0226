/*
 * Paints the program icon in code for a requested size. AppIconImage draws background, ship and
 * badge in that order on a grid of 32 units, scaled to the image, so the coordinates here hold for
 * every size. AppIconPixmap and AppIcon build on it and, as they make pixmaps, need a
 * QGuiApplication to exist first.
 */
#include "platform/qt/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dusk {
namespace {

const QColor kBadgeInk(0x30, 0x34, 0x48);

// Three chips of a stage map: the editor.
void DrawEditorBadge(QPainter& painter) {
  painter.setPen(QPen(kBadgeInk, 0.8));
  const QColor chips[] = {QColor(0x8C, 0x6A, 0x48), QColor(0x6C, 0xA8, 0x58),
                          QColor(0xF0, 0xEC, 0xE0)};
  for (int i = 0; i < 3; ++i) {
    painter.setBrush(chips[i]);
    // Column i % 2, row i / 2: the chips start at (19, 19), (24.5, 19) and (19, 24.5), leaving the
    // lower right cell empty.
    painter.drawRect(QRectF(19 + (i % 2) * 5.5, 19 + (i / 2) * 5.5, 5.5, 5.5));
  }
}

// A cog wheel: the settings.
void DrawSetupBadge(QPainter& painter) {
  const QPointF centre(25, 25);
  painter.setPen(QPen(kBadgeInk, 0.8));
  painter.setBrush(QColor(0xD8, 0xDC, 0xE4));
  for (int tooth = 0; tooth < 8; ++tooth) {
    // Save and restore keep the turns from adding up; each tooth is turned from the upright
    // position about the centre.
    painter.save();
    painter.translate(centre);
    painter.rotate(tooth * 45.0);
    painter.drawRect(QRectF(-1.3, -6.4, 2.6, 2.6));
    painter.restore();
  }
  // Drawn after the teeth to cover their inner ends, which reach in to 3.8 units, inside the
  // radius of 4.6.
  painter.drawEllipse(centre, 4.6, 4.6);
  painter.setBrush(kBadgeInk);
  painter.drawEllipse(centre, 1.6, 1.6);
}

}  // namespace

QImage AppIconImage(int size, IconBadge badge) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, and the corners outside the rounded square are never
  // painted.
  image.fill(Qt::transparent);
  QPainter painter(&image);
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
  if (badge == IconBadge::kEditor) DrawEditorBadge(painter);
  if (badge == IconBadge::kSetup) DrawSetupBadge(painter);
  return image;
}

QPixmap AppIconPixmap(int size, IconBadge badge) {
  return QPixmap::fromImage(AppIconImage(size, badge));
}

QIcon AppIcon(IconBadge badge) {
  QIcon icon;
  // Each size is painted afresh rather than scaled from another.
  for (int size : {16, 32, 48, 64}) icon.addPixmap(AppIconPixmap(size, badge));
  return icon;
}

}  // namespace dusk
