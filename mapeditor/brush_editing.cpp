/*
 * Turns cursor pixels into cells or palette chips and copies square blocks of chips between brush,
 * map and palette. The brush is indexed column first, and cells are computed in 64 bits, then
 * checked with IsGridCell before they are narrowed to int for the map. Entries that fall outside
 * the grid or palette are skipped one by one, so the rest of a partly covered block is still
 * copied.
 */
#include "mapeditor/brush_editing.h"

#include "mapeditor/view_geometry.h"

namespace dusk {

// Division truncates toward zero, so pixels should be 0 or more: scroll 10, 16-pixel cells and px
// 40 give column 12.
MapCell CellAt(const EditorState& state, int px, int py) {
  return {std::int64_t{state.scrollX} + px / state.cellPixels,
          std::int64_t{state.scrollY} + py / state.cellPixels};
}

bool IsGridCell(MapCell cell) {
  return cell.x >= 0 && cell.x < kMapMaxCells && cell.y >= 0 && cell.y < kMapMaxCells;
}

bool StampBrush(const EditorState& state, StageMap& map) {
  return StampBrushAt(state, map, CellAt(state, state.mouseX, state.mouseY));
}

bool StampBrushAt(const EditorState& state, StageMap& map, MapCell corner) {
  bool changed = false;
  for (int x = 0; x < state.brushSize; ++x) {
    for (int y = 0; y < state.brushSize; ++y) {
      MapCell cell{corner.x + x, corner.y + y};
      if (!IsGridCell(cell)) continue;
      int cx = static_cast<int>(cell.x), cy = static_cast<int>(cell.y);
      // Compared before the write below; the || skips only the comparison, never SetChip.
      changed = changed || ChipAt(map, cx, cy) != state.brush[x][y];
      SetChip(map, cx, cy, state.brush[x][y]);
    }
  }
  return changed;
}

void PickBrushFromPalette(EditorState& state, int px, int py) {
  int column = (px - PanelLeft(state)) / kViewCellPixels;
  int row = py / kViewCellPixels;
  for (int i = 0; i < state.brushSize && column + i < kPaletteColumns; ++i) {
    for (int j = 0; j < state.brushSize && row + j < kPaletteColumns; ++j) {
      state.brush[i][j] = (column + i) + (row + j) * kPaletteColumns;
    }
  }
}

void PickBrushFromMap(EditorState& state, const StageMap& map) {
  MapCell corner = CellAt(state, state.mouseX, state.mouseY);
  for (int x = 0; x < state.brushSize; ++x) {
    for (int y = 0; y < state.brushSize; ++y) {
      MapCell cell{corner.x + x, corner.y + y};
      if (IsGridCell(cell)) {
        state.brush[x][y] = ChipAt(map, static_cast<int>(cell.x), static_cast<int>(cell.y));
      }
    }
  }
}

int PaletteChipAt(const EditorState& state, int px, int py) {
  int left = PanelLeft(state);
  // Checked before dividing, as py -5 would otherwise truncate to row 0.
  if (px < left || px >= left + kPalettePixels || py < 0 || py >= kPalettePixels) return -1;
  return (px - left) / kViewCellPixels + (py / kViewCellPixels) * kPaletteColumns;
}

}  // namespace dusk
