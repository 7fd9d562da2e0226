/*
 * Paints the whole edit area from the editor state, the map and the picture sheets, changing none
 * of them. DrawEditArea runs the passes in a fixed order, later ones covering earlier ones: the
 * map view under a clip, then the side panel, then the texts at the cursor. Map cells become view
 * cells by taking off the scroll position, and pixels by multiplying with cellPixels, the current
 * zoom. Far-off cells are kept in 64 bits until they are known to lie in view or are clamped.
 * Panel items are placed relative to one corner point that is passed down.
 */
#include "mapeditor/edit_area_drawing.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "mapeditor/brush_editing.h"
#include "mapeditor/editor_sheets.h"
#include "mapeditor/editor_state.h"
#include "mapeditor/list_texts.h"
#include "mapeditor/view_geometry.h"
#include "shared/stagemap/defeat_codes.h"
#include "shared/stagemap/enemy_part_table.h"
#include "shared/stagemap/stage_files.h"

namespace dusk {
namespace {

// The side panel, in pixels from its left edge: the palette on top, then the brush and the
// big pictures side by side, then the texts.
constexpr int kTextIndent = 12;
// Each position below builds on the palette's height, so a taller palette pushes the brush box,
// pictures and texts down together; the texts start at kPalettePixels + 144.
constexpr int kBrushBoxTop = kPalettePixels + 8;
constexpr int kBrushBoxLeft = 8;
constexpr int kBrushBoxPixels = 128;  // a 16 x 16 brush is drawn at 8 pixels a chip
// The two 32-pixel pictures share the brush box's height of 128: this one covers rows 16 to 47 of
// it, the preview rows 80 to 111.
constexpr QPoint kHoveredChipCentre(200, kBrushBoxTop + 32);
constexpr QPoint kPreviewCentre(200, kBrushBoxTop + 96);
constexpr int kTextsTop = kBrushBoxTop + kBrushBoxPixels + 8;
constexpr int kSmallCell = kViewCellPixels;  // 16
constexpr int kFullCell = 32;

// The edit area's texts, in the program's language.
QString Text(const char* source) { return QCoreApplication::translate("dusk::EditArea", source); }
constexpr int kTextBoxWidth = 1024;
constexpr int kTextBoxHeight = 200;
const QColor kTextColour(255, 255, 255);
// 0x7F is 127, the same half opacity DrawPlacements gives a hidden enemy's picture.
const QColor kHiddenTextColour(255, 255, 255, 0x7F);
const QColor kMissingSheetColour(255, 96, 96);
const QColor kOutlineColour(255, 224, 0);
const QColor kMapEdgeColour(0, 200, 255);
const QColor kOutsideMapShade(0, 0, 0, 110);
const QColor kBrushBoxColour(90, 90, 90);

// Texts are drawn with their top-left corner at (x, y); "\n" breaks the line.
void DrawText(QPainter& painter, int x, int y, const QString& text,
              const QColor& colour = kTextColour) {
  painter.setPen(colour);
  painter.drawText(QRect(x, y, kTextBoxWidth, kTextBoxHeight), Qt::AlignLeft | Qt::AlignTop,
                   text);
}

// The source square of chip n in a sheet of `cell`-pixel chips, 16 to a row.
QRect ChipSource(int chip, int cell) {
  // Chip 35 in a 32-pixel sheet: column 3, row 2, so the square at (96, 64).
  return QRect((chip % 16) * cell, (chip / 16) * cell, cell, cell);
}
bool IsChip(std::int64_t chip) { return chip >= 0 && chip < kChipCount; }

// Chip `chip` drawn `size` pixels square with its top-left corner at `corner`.
void DrawChip(QPainter& painter, const EditorSheets& sheets, int chip, QPoint corner, int size) {
  // Map and brush values outside the sheet draw nothing instead of a square from beyond its edge.
  if (!IsChip(chip)) return;
  // Sizes up to 16 take the small sheet and scale it if needed, larger ones the 32-pixel sheet.
  bool full = size > kSmallCell;
  painter.drawPixmap(QRect(corner, QSize(size, size)), full ? sheets.chipsFull : sheets.chipsSmall,
                     ChipSource(chip, full ? kFullCell : kSmallCell));
}

// Top-left corner of the view cell (i, j), counted from the view's top-left cell.
QPoint ViewCellCorner(const EditorState& state, std::int64_t i, std::int64_t j) {
  // Callers pass only cells in view, so narrowing to int loses nothing.
  return QPoint(static_cast<int>(i) * state.cellPixels, static_cast<int>(j) * state.cellPixels);
}
QPoint ViewCellCentre(const EditorState& state, std::int64_t i, std::int64_t j) {
  return ViewCellCorner(state, i, j) + QPoint(state.cellPixels / 2, state.cellPixels / 2);
}
bool InView(const EditorState& state, std::int64_t i, std::int64_t j) {
  return i >= 0 && i < ShownColumns(state) && j >= 0 && j < ShownRows(state);
}
// The view's pixel rectangle of the cells (x0..x1, y0..y1), which may lie partly outside it.
QRect CellsRect(const EditorState& state, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                std::int64_t y1) {
  std::int64_t left = (x0 - state.scrollX) * state.cellPixels;
  std::int64_t top = (y0 - state.scrollY) * state.cellPixels;
  // The far edge is the start of the next cell: at scroll 10 and 16 pixels a cell, columns 12 to
  // 13 run from 32 to 64. QRect's right side is inclusive, hence the 63 that the - 1 below gives.
  std::int64_t right = (x1 + 1 - state.scrollX) * state.cellPixels;
  std::int64_t bottom = (y1 + 1 - state.scrollY) * state.cellPixels;
  // Far-off edges are drawn just outside the view, never at an overflowing coordinate.
  auto bound = [](std::int64_t v) {
    // A rectangle wholly left of the view ends up with left -4 and right -5, which QRect counts as
    // width 0.
    return static_cast<int>(std::clamp<std::int64_t>(v, -4, 1 << 20));
  };
  return QRect(QPoint(bound(left), bound(top)), QPoint(bound(right) - 1, bound(bottom) - 1));
}

void DrawMapView(QPainter& painter, const EditorState& state, const StageMap& map,
                 const EditorSheets& sheets) {
  for (int i = 0; i < ShownColumns(state); ++i) {
    for (int j = 0; j < ShownRows(state); ++j) {
      MapCell cell{std::int64_t{state.scrollX} + i, std::int64_t{state.scrollY} + j};
      if (!IsGridCell(cell)) continue;
      QPoint corner = ViewCellCorner(state, i, j);
      // The sheet's last chip goes under each cell and shows wherever the cell's own chip is
      // transparent.
      DrawChip(painter, sheets, kChipCount - 1, corner, state.cellPixels);
      DrawChip(painter, sheets, ChipAt(map, static_cast<int>(cell.x), static_cast<int>(cell.y)),
               corner, state.cellPixels);
    }
  }
}

// The part of the grid beyond the map's size is shaded, and the map's edges are drawn: the
// right and bottom ones are the seam where the game's world wraps round to column and row 0.
void DrawMapEdges(QPainter& painter, const EditorState& state, const StageMap& map) {
  // Clamped so that a map size beyond the grid cannot move the edge past it; a width of 0 shades
  // the whole grid.
  std::int64_t width = std::clamp<std::int64_t>(map.width, 0, kMapMaxCells);
  std::int64_t height = std::clamp<std::int64_t>(map.height, 0, kMapMaxCells);
  QRect grid = CellsRect(state, 0, 0, kMapMaxCells - 1, kMapMaxCells - 1);
  QRect inside = CellsRect(state, 0, 0, width - 1, height - 1);
  // The strip right of the map takes the full grid height, and the one below it only the map's
  // width: the shade is partly transparent, so an overlap would come out darker.
  painter.fillRect(QRect(QPoint(inside.right() + 1, grid.top()), grid.bottomRight()),
                   kOutsideMapShade);
  painter.fillRect(QRect(QPoint(grid.left(), inside.bottom() + 1),
                         QPoint(inside.right(), grid.bottom())),
                   kOutsideMapShade);
  painter.setPen(QPen(kMapEdgeColour, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  // drawRect puts the right and bottom lines one pixel past the rectangle, so they lie on the
  // first pixels beyond the map.
  painter.drawRect(inside);
}

// Where the next click paints: the brush square, the cell a flood fill starts from, or the
// rectangle being dragged.
void DrawBrushOutline(QPainter& painter, const EditorState& state) {
  // Held Ctrl or Shift turns a click into placing or deleting an enemy, so no paint outline is
  // shown.
  if (state.editMode != kModePaint || state.ctrlHeld || state.shiftHeld) return;
  // A rectangle drag keeps its outline while the cursor is over the panel; the clamps below then
  // hold the moving corner at the view's edge.
  if (!InMapView(state, state.mouseX) && !state.rectangleDrag) return;
  int x = std::clamp(state.mouseX, 0, std::max(state.viewWidth - 1, 0));
  int y = std::clamp(state.mouseY, 0, std::max(state.viewHeight - 1, 0));
  MapCell cell = CellAt(state, x, y);
  QRect outline;
  if (state.rectangleDrag) {
    outline = CellsRect(state, std::min<std::int64_t>(cell.x, state.rectangleX),
                        std::min<std::int64_t>(cell.y, state.rectangleY),
                        std::max<std::int64_t>(cell.x, state.rectangleX),
                        std::max<std::int64_t>(cell.y, state.rectangleY));
  } else {
    int size = state.tool == PaintTool::kFill && !state.altHeld ? 1 : state.brushSize;
    outline = CellsRect(state, cell.x, cell.y, cell.x + size - 1, cell.y + size - 1);
  }
  painter.setPen(QPen(kOutlineColour, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(outline.adjusted(0, 0, -1, -1));  // on the cells' own edge pixels
}

void DrawBrush(QPainter& painter, const EditorState& state, const EditorSheets& sheets,
               QPoint panel) {
  QPoint box = panel + QPoint(kBrushBoxLeft, kBrushBoxTop);
  painter.setPen(kBrushBoxColour);
  painter.setBrush(Qt::NoBrush);
  // A 1-pixel pen makes drawRect one pixel larger than its size, so 129 from box - 1 frames the
  // 128-pixel box without covering it.
  painter.drawRect(QRect(box - QPoint(1, 1), QSize(kBrushBoxPixels + 1, kBrushBoxPixels + 1)));
  // At most 16 pixels a chip: a size of 4 would allow 32 but gets 16, 12 gets 10, 16 gets 8. The
  // max avoids division by zero.
  int chipPixels = std::min(kSmallCell, kBrushBoxPixels / std::max(state.brushSize, 1));
  for (int x = 0; x < state.brushSize; ++x) {
    for (int y = 0; y < state.brushSize; ++y) {
      DrawChip(painter, sheets, state.brush[x][y], box + QPoint(chipPixels * x, chipPixels * y),
               chipPixels);
    }
  }
}

void DrawHoveredChip(QPainter& painter, const EditorState& state, const EditorSheets& sheets,
                     QPoint panel) {
  int chip = PaletteChipAt(state, state.mouseX, state.mouseY);
  if (chip < 0) return;
  QPoint centre = panel + kHoveredChipCentre;
  DrawChip(painter, sheets, chip, centre - QPoint(kFullCell / 2, kFullCell / 2), kFullCell);
}

void DrawStartMarker(QPainter& painter, const EditorState& state, const StageMap& map,
                     const EditorSheets& sheets) {
  std::int64_t i = std::int64_t{map.startX} - state.scrollX;
  std::int64_t j = std::int64_t{map.startY} - state.scrollY;
  if (!InView(state, i, j)) return;
  painter.drawPixmap(QRect(ViewCellCorner(state, i, j), QSize(state.cellPixels, state.cellPixels)),
                     sheets.playerMarker);
}

// Every part of `mask` in row order, each sprite cell drawn `size` pixels square at `centre`.
void DrawParts(QPainter& painter, const PartMask& mask, const EditorSheets& sheets, int size,
               QPoint centre) {
  bool full = size > kSmallCell;
  const QPixmap& sheet = full ? sheets.enemiesFull : sheets.enemiesSmall;
  int source = full ? kFullCell : kSmallCell;
  for (int row = 0; row < kEnemyPartCount; ++row) {
    if (!HasPart(mask, row)) continue;
    const EnemyPart& part = EnemyPartTable[row];
    // Halving here matches ViewCellCentre, so a cell-sized picture fills its cell exactly.
    painter.drawPixmap(QRect(centre.x() - size / 2, centre.y() - size / 2, size, size), sheet,
                       QRect(part.cellX * source, part.cellY * source, source, source));
  }
}

void DrawPlacements(QPainter& painter, const EditorState& state, const StageMap& map,
                    const EditorSheets& sheets) {
  bool showMarkers = state.editMode == kModePlaceEnemy || state.ctrlHeld || state.shiftHeld;
  for (int k = 0; k < map.placementCount; ++k) {
    const EnemyPlacement& placement = map.placements[k];
    std::int64_t i = std::int64_t{placement.x} - state.scrollX;
    std::int64_t j = std::int64_t{placement.y} - state.scrollY;
    if (!InView(state, i, j)) continue;
    // Drawn before the parts, so the circle lies under the enemy and still marks a placement whose
    // mask is empty.
    if (showMarkers) {
      QPoint corner = ViewCellCorner(state, i, j);
      DrawText(painter, corner.x(), corner.y(), "○");
    }
    painter.setOpacity(placement.hiddenAtStart ? 127.0 / 255.0 : 1.0);
    DrawParts(painter, placement.partMask, sheets, state.cellPixels, ViewCellCentre(state, i, j));
    // Opacity is painter state; without the reset the next marker and the brush outline would be
    // faded too.
    painter.setOpacity(1.0);
  }
}

QString ZoomText(int cellPixels) {
  // The scale is relative to the 32-pixel full cell: 8, 16 and 32 pixels.
  if (cellPixels <= 8) return QStringLiteral("1/4");
  if (cellPixels <= 16) return QStringLiteral("1/2");
  return QStringLiteral("1/1");
}

QString ToolText(PaintTool tool) {
  switch (tool) {
    case PaintTool::kRectangle: return Text(QT_TRANSLATE_NOOP("dusk::EditArea", "矩形(R)"));
    case PaintTool::kFill: return Text(QT_TRANSLATE_NOOP("dusk::EditArea", "塗りつぶし(F)"));
    case PaintTool::kBrush: break;
  }
  return Text(QT_TRANSLATE_NOOP("dusk::EditArea", "ブラシ(B)"));
}

// The panel's text lines, one below the other at the font's line spacing.
void DrawPanelTexts(QPainter& painter, const EditorState& state, const StageMap& map,
                    const EditorSheets& sheets, QPoint panel) {
  QStringList lines;
  auto line = [&lines](const char* format, auto... values) {
    // Translated first, formatted second: a translation must keep the same printf conversions in
    // the same order, and each argument's type must fit its own, hence the long long casts.
    lines << QString::asprintf(qUtf8Printable(Text(format)), values...);
  };
  lines << Text(QT_TRANSLATE_NOOP("dusk::EditArea", "Ctrl+で敵配置・編集"))
        << Text(QT_TRANSLATE_NOOP("dusk::EditArea", "Shift+で敵削除"));
  if (InMapView(state, state.mouseX)) {
    MapCell cell = CellAt(state, state.mouseX, state.mouseY);
    line(QT_TRANSLATE_NOOP("dusk::EditArea", "X:%3lld Y:%3lld MAP位置"),
         static_cast<long long>(cell.x), static_cast<long long>(cell.y));
  } else {
    int chip = PaletteChipAt(state, state.mouseX, state.mouseY);
    if (chip >= 0) {
      line(QT_TRANSLATE_NOOP("dusk::EditArea", "パーツ番号 %3d"), chip);
    } else {
      // An empty line holds the place, so the lines below do not jump when the cursor leaves the
      // palette.
      lines << QString();
    }
  }
  // The last column in full view: scroll 10 with 20 full columns gives 29.
  long long lastX = std::int64_t{state.scrollX} + FullColumns(state) - 1;
  long long lastY = std::int64_t{state.scrollY} + FullRows(state) - 1;
  line(QT_TRANSLATE_NOOP("dusk::EditArea", "X:%3d(～%3lld) Y:%3d(～%3lld)"), state.scrollX,
       lastX, state.scrollY, lastY);
  line(QT_TRANSLATE_NOOP("dusk::EditArea", "スタート位置:X:%3d Y:%3d"), map.startX, map.startY);
  line(QT_TRANSLATE_NOOP("dusk::EditArea", "マップサイズ:X:1-%d Y:1-%d"), map.width, map.height);
  line(QT_TRANSLATE_NOOP("dusk::EditArea", "選択中のパーツ番号 %3d"), state.brush[0][0]);
  line(QT_TRANSLATE_NOOP("dusk::EditArea", "編集単位 %dx%dマス単位"), state.brushSize,
       state.brushSize);
  lines << Text(QT_TRANSLATE_NOOP("dusk::EditArea", "表示 %1  道具 %2"))
               .arg(ZoomText(state.cellPixels), ToolText(state.tool));
  int lineHeight = painter.fontMetrics().lineSpacing();
  int y = kTextsTop;
  for (const QString& text : lines) {
    DrawText(painter, panel.x() + kTextIndent, y, text);
    y += lineHeight;
  }
  // y now stands below the ninth line, so the missing sheets take the tenth, the last that
  // PanelTextsBottom allows for.
  if (!sheets.missing.isEmpty()) {
    DrawText(painter, panel.x() + kTextIndent, y,
             Text(QT_TRANSLATE_NOOP("dusk::EditArea", "画像なし: %1")).arg(sheets.missing.join(", ")),
             kMissingSheetColour);
  }
}

void DrawPrompt(QPainter& painter, const EditorState& state) {
  const char* prompt = nullptr;
  // The first match wins: picking the start ignores held keys, and Ctrl goes before both moving
  // and Shift.
  if (state.editMode == kModePickStart) {
    prompt = QT_TRANSLATE_NOOP("dusk::EditArea", "スタート地点となる場所をクリックしてください");
  } else if (state.editMode == kModePlaceEnemy || state.ctrlHeld) {
    prompt = QT_TRANSLATE_NOOP("dusk::EditArea",
                               "敵を配置する位置または編集する敵をクリックしてください");
  } else if (state.editMode == kModeMoveEnemy) {
    prompt = QT_TRANSLATE_NOOP("dusk::EditArea", "新しく配置し直す敵の位置をクリックしてください");
  } else if (state.shiftHeld) {
    prompt = QT_TRANSLATE_NOOP("dusk::EditArea", "削除したい敵をクリックしてください");
  }
  // The prompt stands 32 pixels below the cursor and the hover text 64, so both can show at once.
  if (prompt) DrawText(painter, state.mouseX, state.mouseY + 32, Text(prompt));
}

// Placements on the cell under the cursor, with their defeat code and comment.
void DrawHoverInfo(QPainter& painter, const EditorState& state, const StageMap& map,
                   const StageComments& comments) {
  if (!InMapView(state, state.mouseX)) return;
  MapCell cell = CellAt(state, state.mouseX, state.mouseY);
  for (int k = 0; k < map.placementCount; ++k) {
    const EnemyPlacement& placement = map.placements[k];
    // The index k is also the key to the comment, so placements and comments must keep the same
    // order.
    if (placement.x != cell.x || placement.y != cell.y) continue;
    // One multi-argument call, so a "%1" typed into a comment stays as it is.
    QString text = Text(QT_TRANSLATE_NOOP("dusk::EditArea", "敵番号:%1[%2]\nコメント:%3"))
                       .arg(QString::number(k), DefeatCodeLabel(placement.onDefeat),
                            QString::fromStdString(CommentText(comments, k)));
    DrawText(painter, state.mouseX, state.mouseY + 64, text,
             placement.hiddenAtStart ? kHiddenTextColour : kTextColour);
  }
}

QFont EditorFont() {
  // A proportional Japanese gothic face with 16-pixel lines.
  QFont font(QStringLiteral("IPAPGothic"));
  // Pixels rather than points, so the panel layout does not depend on the screen's resolution.
  font.setPixelSize(14);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

int PanelTextsBottom(const QFontMetrics& metrics) {
  // Must change with the lines built in DrawPanelTexts, and the metrics must be those of
  // EditAreaFont: 16-pixel lines give kTextsTop + 160.
  constexpr int kLines = 10;  // the nine status lines and the missing-sheet line
  return kTextsTop + kLines * metrics.lineSpacing();
}

QFont EditAreaFont() { return EditorFont(); }

void DrawEditArea(QPainter& painter, const EditorState& state, const StageMap& map,
                  const StageComments& comments, const EditorSheets& sheets) {
  // Set before any pass, since DrawPanelTexts takes its line height from the painter's font.
  painter.setFont(EditorFont());
  painter.fillRect(painter.viewport(), Qt::black);
  // Chips scaled to other sizes keep hard pixel edges.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QPoint panel(PanelLeft(state), 0);
  // The map view's pictures stay inside it; the prompt and hover texts may run over the panel.
  painter.save();
  painter.setClipRect(QRect(0, 0, state.viewWidth, state.viewHeight));
  DrawMapView(painter, state, map, sheets);
  DrawMapEdges(painter, state, map);
  DrawStartMarker(painter, state, map, sheets);
  DrawPlacements(painter, state, map, sheets);
  DrawBrushOutline(painter, state);
  // Lifts the clip; the font was set before the save, so it stays.
  painter.restore();
  painter.fillRect(QRect(panel, QSize(kPanelWidth, painter.viewport().height())), Qt::black);
  // Drawn unscaled, so the picture lines up with the kViewCellPixels squares PaletteChipAt divides
  // by.
  painter.drawPixmap(panel, sheets.chipsSmall);
  DrawBrush(painter, state, sheets, panel);
  DrawHoveredChip(painter, state, sheets, panel);
  DrawPanelTexts(painter, state, map, sheets, panel);
  if (state.editMode == kModeEnemyDialog) {
    DrawParts(painter, state.previewMask, sheets, kFullCell, panel + kPreviewCentre);
  }
  DrawPrompt(painter, state);
  if (state.editMode != kModeEnemyDialog) DrawHoverInfo(painter, state, map, comments);
}

}  // namespace dusk
