#include "mapeditor/edit_area_drawing.h"

#include <QFont>
#include <QPainter>
#include <cstdint>

#include "mapeditor/brush_editing.h"
#include "mapeditor/editor_sheets.h"
#include "mapeditor/editor_state.h"
#include "shared/stagemap/defeat_codes.h"
#include "shared/stagemap/enemy_part_table.h"
#include "shared/stagemap/stage_files.h"

namespace dusk {
namespace {

constexpr int kTextLeft = 780;
constexpr int kSmallCell = kViewCellPixels;  // 16
constexpr int kFullCell = 32;
constexpr QPoint kHoveredChipCentre(920, 400);
constexpr QPoint kBrushFirstCentre(787, 420);
constexpr QPoint kPreviewCentre(960, 720);
constexpr int kTextBoxWidth = 1024;
constexpr int kTextBoxHeight = 200;
const QColor kTextColour(255, 255, 255);
const QColor kHiddenTextColour(255, 255, 255, 0x7F);
const QColor kMissingSheetColour(255, 96, 96);

// Texts are drawn with their top-left corner at (x, y); "\n" breaks the line.
void DrawText(QPainter& painter, int x, int y, const QString& text,
              const QColor& colour = kTextColour) {
  painter.setPen(colour);
  painter.drawText(QRect(x, y, kTextBoxWidth, kTextBoxHeight), Qt::AlignLeft | Qt::AlignTop,
                   text);
}

// The source square of chip n in a sheet of `cell`-pixel chips, 16 to a row.
QRect ChipSource(int chip, int cell) {
  return QRect((chip % 16) * cell, (chip / 16) * cell, cell, cell);
}
bool IsChip(std::int64_t chip) { return chip >= 0 && chip < kChipCount; }

void DrawChip(QPainter& painter, const EditorSheets& sheets, int chip, QPoint centre) {
  if (!IsChip(chip)) return;
  painter.drawPixmap(QRect(centre.x() - kSmallCell / 2, centre.y() - kSmallCell / 2, kSmallCell,
                           kSmallCell),
                     sheets.chipsSmall, ChipSource(chip, kSmallCell));
}

// Centre of the view cell (i, j) of the 48 x 48 window.
QPoint ViewCellCentre(std::int64_t i, std::int64_t j) {
  return QPoint(static_cast<int>(i) * kSmallCell + kSmallCell / 2,
                static_cast<int>(j) * kSmallCell + kSmallCell / 2);
}
bool InView(std::int64_t i, std::int64_t j) {
  return i >= 0 && i < kViewCells && j >= 0 && j < kViewCells;
}

void DrawMapView(QPainter& painter, const EditorState& state, const StageMap& map,
                 const EditorSheets& sheets) {
  for (int i = 0; i < kViewCells; ++i) {
    for (int j = 0; j < kViewCells; ++j) {
      MapCell cell{std::int64_t{state.scrollX} + i, std::int64_t{state.scrollY} + j};
      if (!IsGridCell(cell)) continue;
      DrawChip(painter, sheets, kChipCount - 1, ViewCellCentre(i, j));
      DrawChip(painter, sheets, ChipAt(map, static_cast<int>(cell.x), static_cast<int>(cell.y)),
               ViewCellCentre(i, j));
    }
  }
}

void DrawBrush(QPainter& painter, const EditorState& state, const EditorSheets& sheets) {
  for (int x = 0; x < state.brushSize; ++x) {
    for (int y = 0; y < state.brushSize; ++y) {
      DrawChip(painter, sheets, state.brush[x][y],
               kBrushFirstCentre + QPoint(kSmallCell * x, kSmallCell * y));
    }
  }
}

void DrawCursorTexts(QPainter& painter, const EditorState& state, const EditorSheets& sheets) {
  if (state.mouseX < kPaletteLeft) {
    MapCell cell = CellAt(state, state.mouseX, state.mouseY);
    DrawText(painter, kTextLeft, 540,
             QString::asprintf("X:%3lld Y:%3lld MAP位置", static_cast<long long>(cell.x),
                               static_cast<long long>(cell.y)));
    DrawText(painter, kTextLeft, 560,
             QString::asprintf("X:%3d(～%3lld) Y:%3d(～%3lld)", state.scrollX,
                               state.scrollX + 47LL, state.scrollY, state.scrollY + 47LL));
    return;
  }
  int chip = PaletteChipAt(state.mouseX, state.mouseY);
  if (chip < 0) return;
  painter.drawPixmap(QRect(kHoveredChipCentre.x() - kFullCell / 2,
                           kHoveredChipCentre.y() - kFullCell / 2, kFullCell, kFullCell),
                     sheets.chipsFull, ChipSource(chip, kFullCell));
}

void DrawStartMarker(QPainter& painter, const EditorState& state, const StageMap& map,
                     const EditorSheets& sheets) {
  std::int64_t i = std::int64_t{map.startX} - state.scrollX;
  std::int64_t j = std::int64_t{map.startY} - state.scrollY;
  if (!InView(i, j)) return;
  QPoint centre = ViewCellCentre(i, j);
  painter.drawPixmap(centre - QPoint(kSmallCell / 2, kSmallCell / 2), sheets.playerMarker);
}

// Every part of `mask` in row order, each sprite cell drawn `size` pixels square at `centre`.
void DrawParts(QPainter& painter, const PartMask& mask, const QPixmap& sheet, int size,
               QPoint centre) {
  for (int row = 0; row < kEnemyPartCount; ++row) {
    if (!HasPart(mask, row)) continue;
    const EnemyPart& part = EnemyPartTable[row];
    painter.drawPixmap(QRect(centre.x() - size / 2, centre.y() - size / 2, size, size), sheet,
                       QRect(part.cellX * size, part.cellY * size, size, size));
  }
}

void DrawPlacements(QPainter& painter, const EditorState& state, const StageMap& map,
                    const EditorSheets& sheets) {
  bool showMarkers = state.editMode == kModePlaceEnemy || state.ctrlHeld || state.shiftHeld;
  for (int k = 0; k < map.placementCount; ++k) {
    const EnemyPlacement& placement = map.placements[k];
    std::int64_t i = std::int64_t{placement.x} - state.scrollX;
    std::int64_t j = std::int64_t{placement.y} - state.scrollY;
    if (!InView(i, j)) continue;
    QPoint centre = ViewCellCentre(i, j);
    if (showMarkers) {
      DrawText(painter, centre.x() - kSmallCell / 2, centre.y() - kSmallCell / 2, "○");
    }
    painter.setOpacity(placement.hiddenAtStart ? 127.0 / 255.0 : 1.0);
    DrawParts(painter, placement.partMask, sheets.enemiesSmall, kSmallCell, centre);
    painter.setOpacity(1.0);
  }
}

void DrawStatusTexts(QPainter& painter, const EditorState& state, const StageMap& map) {
  DrawText(painter, kTextLeft, 500, "Ctrl+で敵配置・編集\nShift+で敵削除");
  DrawText(painter, kTextLeft, 610,
           QString::asprintf("スタート位置:X:%3d Y:%3d", map.startX, map.startY));
  DrawText(painter, kTextLeft, 630,
           QString::asprintf("マップサイズ:X:1-%d Y:1-%d", map.width, map.height));
  DrawText(painter, kTextLeft, 650, QString::asprintf("選択中のパーツ番号 %3d", state.brush[0][0]));
  DrawText(painter, kTextLeft, 670,
           QString::asprintf("編集単位 %dx%dマス単位", state.brushSize, state.brushSize));
}

void DrawPrompt(QPainter& painter, const EditorState& state) {
  const char* prompt = nullptr;
  if (state.editMode == kModePickStart) {
    prompt = "スタート地点となる場所をクリックしてください";
  } else if (state.editMode == kModePlaceEnemy || state.ctrlHeld) {
    prompt = "敵を配置する位置または編集する敵をクリックしてください";
  } else if (state.editMode == kModeMoveEnemy) {
    prompt = "新しく配置し直す敵の位置をクリックしてください";
  } else if (state.shiftHeld) {
    prompt = "削除したい敵をクリックしてください";
  }
  if (prompt) DrawText(painter, state.mouseX, state.mouseY + 32, QString::fromUtf8(prompt));
}

// Placements on the cell under the cursor, with their defeat code and comment.
void DrawHoverInfo(QPainter& painter, const EditorState& state, const StageMap& map,
                   const StageComments& comments) {
  MapCell cell = CellAt(state, state.mouseX, state.mouseY);
  for (int k = 0; k < map.placementCount; ++k) {
    const EnemyPlacement& placement = map.placements[k];
    if (placement.x != cell.x || placement.y != cell.y) continue;
    // One multi-argument call, so a "%1" typed into a comment stays as it is.
    QString text = QString("敵番号:%1[%2]\nコメント:%3")
                       .arg(QString::number(k),
                            QString::fromStdString(DefeatCodeText(placement.onDefeat)),
                            QString::fromStdString(CommentText(comments, k)));
    DrawText(painter, state.mouseX, state.mouseY + 64, text,
             placement.hiddenAtStart ? kHiddenTextColour : kTextColour);
  }
}

void DrawMissingSheets(QPainter& painter, const EditorSheets& sheets) {
  if (sheets.missing.isEmpty()) return;
  // One name a line below the status texts, so the whole list fits the panel.
  DrawText(painter, kTextLeft, 700, "画像なし:\n" + sheets.missing.join("\n"),
           kMissingSheetColour);
}

QFont EditorFont() {
  // A proportional Japanese gothic face with 16-pixel lines.
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(14);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

void DrawEditArea(QPainter& painter, const EditorState& state, const StageMap& map,
                  const StageComments& comments, const EditorSheets& sheets) {
  painter.setFont(EditorFont());
  painter.fillRect(QRect(0, 0, kEditAreaWidth, kEditAreaHeight), Qt::black);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  DrawMapView(painter, state, map, sheets);
  painter.drawPixmap(kPaletteLeft, 0, sheets.chipsSmall);
  DrawBrush(painter, state, sheets);
  DrawCursorTexts(painter, state, sheets);
  DrawStartMarker(painter, state, map, sheets);
  DrawPlacements(painter, state, map, sheets);
  DrawStatusTexts(painter, state, map);
  DrawPrompt(painter, state);
  if (state.editMode == kModeEnemyDialog) {
    DrawParts(painter, state.previewMask, sheets.enemiesFull, kFullCell, kPreviewCentre);
  } else {
    DrawHoverInfo(painter, state, map, comments);
  }
  DrawMissingSheets(painter, sheets);
}

}  // namespace dusk
