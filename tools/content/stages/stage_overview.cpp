/*
 * Renders a BuiltStage into one image: a text header on top, then the map at a whole number of
 * pixels per cell. WriteStageOverviewPng picks that cell size and hands it to both map helpers, so
 * terrain, markers and call lines share one grid. Order matters because later layers cover earlier
 * ones: background, terrain, call lines, markers, start cell. The header is drawn in image
 * coordinates; the painter is then moved down so that the map helpers can count from cell 0,0.
 * Pen, brush and font carry over from one helper to the next, so each sets what it needs.
 */
#include "tools/content/stages/stage_overview.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>

#include "tools/content/common/chip_shapes.h"
#include "shared/stagemap/enemy_part_table.h"

namespace dusk {
namespace {

constexpr int kHeaderHeight = 56;
constexpr int kTargetSide = 1024;  // the map part fits in about this many pixels

QColor ThemeColour(ChipTheme theme) {
  switch (theme) {
    case ChipTheme::Metal: return QColor(120, 130, 150);
    case ChipTheme::Crystal: return QColor(90, 150, 200);
    case ChipTheme::Organic: return QColor(150, 80, 90);
    case ChipTheme::Ruins: return QColor(150, 135, 100);
    default: return QColor(130, 105, 80);
  }
}

// Both ends of the kind range are inclusive; passing the same kind twice tests for that one alone.
bool HasKind(const EnemyPlacement& p, int first, int last) {
  for (int row = 0; row < kEnemyPartCount; ++row) {
    int kind = kEnemyPartEntries[row].part.kind;
    if (HasPart(p.partMask, row) && kind >= first && kind <= last) return true;
  }
  return false;
}

// Marker colour: targets red, supply items green, ground units orange, aircraft yellow.
QColor PlacementColour(const EnemyPlacement& p) {
  // The first match wins, so a target stays red whatever parts it has, and a supply item on a
  // ground body is green.
  if (p.onDefeat == 3) return QColor(255, 60, 60);
  if (HasKind(p, kPartMissileItem, kPartRepairItem)) return QColor(80, 255, 120);
  if (HasKind(p, kPartGroundBody, kPartGroundBody)) return QColor(255, 160, 40);
  return QColor(255, 235, 80);
}

void DrawTerrain(QPainter& painter, const StageMap& map, int cell) {
  QImage chipPicture(cell, cell, QImage::Format_ARGB32);
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      int chip = ChipAt(map, x, y);
      if (chip == 0) continue;
      const ChipInfo& info = ChipInfoOf(chip);
      QColor colour = ThemeColour(info.theme);
      if (info.role == ChipRole::Backdrop) colour = colour.darker(300);
      if (info.role == ChipRole::Edge) colour = colour.lighter(125);
      // One picture is reused for all chips; without this clear, pixels of the previous chip would
      // show through the gaps of the next.
      chipPicture.fill(Qt::transparent);
      for (int py = 0; py < cell; ++py) {
        for (int px = 0; px < cell; ++px) {
          // Nearest-pixel sampling: the integer division maps 0..cell-1 into 0..kChipSize-1, so
          // the lookup stays inside the chip. Backdrop chips skip the shape test and fill their
          // whole cell.
          bool solid = info.role == ChipRole::Backdrop ||
                       ChipPixelSolid(chip, px * kChipSize / cell, py * kChipSize / cell);
          if (solid) chipPicture.setPixelColor(px, py, colour);
        }
      }
      painter.drawImage(x * cell, y * cell, chipPicture);
    }
  }
}

void DrawPlacements(QPainter& painter, const StageMap& map, int cell) {
  auto centre = [&](const EnemyPlacement& p) {
    return QPointF((p.x + 0.5) * cell, (p.y + 0.5) * cell);
  };
  // Calls first, under the markers: a thin line from the caller to what it brings in.
  painter.setPen(QPen(QColor(255, 255, 255, 140), 1, Qt::DashLine));
  for (int i = 0; i < map.placementCount; ++i) {
    const EnemyPlacement& p = map.placements[i];
    bool calls = p.onDefeat == 1 || p.onDefeat == 2 || p.onDefeat >= 10;
    // The range check keeps an index that names no placement from reading past the used slots.
    if (calls && p.calledEnemy >= 0 && p.calledEnemy < map.placementCount) {
      painter.drawLine(centre(p), centre(map.placements[p.calledEnemy]));
    }
  }
  // On large maps the minimum keeps markers visible: 4 pixels per cell would give 2.8, so 3 is
  // used, while 24 gives 16.8.
  double radius = std::max(3.0, cell * 0.7);
  QFont font("IPAGothic");
  font.setPixelSize(std::clamp(cell, 8, 12));
  painter.setFont(font);
  for (int i = 0; i < map.placementCount; ++i) {
    const EnemyPlacement& p = map.placements[i];
    QColor colour = PlacementColour(p);
    painter.setPen(QPen(colour, p.onDefeat == 3 ? 2.5 : 1.5, p.hiddenAtStart ? Qt::DotLine : Qt::SolidLine));
    painter.setBrush(p.hiddenAtStart ? Qt::NoBrush : QBrush(colour.darker(160)));
    painter.drawEllipse(centre(p), radius, radius);
    painter.setPen(Qt::white);
    // The number is the index in map.placements, the same value calledEnemy holds, so a call can
    // be followed by number.
    painter.drawText(centre(p) + QPointF(radius + 1, -radius), QString::number(i));
  }
  QPointF start((map.startX + 0.5) * cell, (map.startY + 0.5) * cell);
  painter.setPen(QPen(QColor(60, 255, 255), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(start.x() - radius - 2, start.y() - radius - 2, 2 * radius + 4, 2 * radius + 4));
  painter.drawText(start + QPointF(radius + 4, radius + 4), "START");
}

void DrawHeader(QPainter& painter, const BuiltStage& stage, int number, int width) {
  const StageMap& map = *stage.map;
  int targets = 0;
  for (int i = 0; i < map.placementCount; ++i) targets += map.placements[i].onDefeat == 3;
  QFont font("IPAGothic");
  font.setPixelSize(16);
  painter.setFont(font);
  painter.setPen(Qt::white);
  QString title = QString("stage%1  %2   %3 x %4 cells, %5 placements, %6 targets, theme %7")
                      .arg(number, 2, 10, QChar('0'))
                      .arg(QString::fromStdString(stage.source.title))
                      .arg(map.width).arg(map.height).arg(map.placementCount).arg(targets)
                      .arg(QString::fromStdString(stage.source.theme));
  painter.drawText(QRect(6, 4, width - 12, 20), Qt::AlignLeft, title);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.drawText(QRect(6, 24, width - 12, 16), Qt::AlignLeft, QString::fromStdString(stage.source.idea));
  painter.drawText(QRect(6, 40, width - 12, 14), Qt::AlignLeft,
                   "red: target  green: supply  orange: ground unit  yellow: aircraft  "
                   "dotted: hidden at start  dashed line: call  cyan: start");
}

}  // namespace

bool WriteStageOverviewPng(const BuiltStage& stage, int number, const std::string& path) {
  const StageMap& map = *stage.map;
  // The longer side decides: a 128 x 64 map gets 1024 / 128 = 8 pixels per cell. A side of 300
  // would give 3 and is raised to 4, so such a picture grows past kTargetSide.
  int cell = std::clamp(kTargetSide / std::max(map.width, map.height), 4, 24);
  // Narrow maps still get 720 pixels so that the header lines have room; the strip right of the
  // map keeps the background colour.
  int width = std::max(map.width * cell, 720);
  QImage image(width, map.height * cell + kHeaderHeight, QImage::Format_RGB32);
  image.fill(QColor(20, 22, 30));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  DrawHeader(painter, stage, number, width);
  painter.translate(0, kHeaderHeight);
  painter.fillRect(0, 0, map.width * cell, map.height * cell, QColor(31, 51, 69));
  DrawTerrain(painter, map, cell);
  painter.setRenderHint(QPainter::Antialiasing, true);
  DrawPlacements(painter, map, cell);
  // Painting has to be finished before the image is read for saving.
  painter.end();
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace dusk
