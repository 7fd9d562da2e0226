/*
 * Paints the brush pattern over whole areas of the map. StampLine lays the full brush at each step
 * of the line, while the two fills visit single cells and ask PatternChip which chip of the
 * repeated pattern falls there. Each reports whether a chip changed, and the calls that write
 * stand before the || so that short-circuiting cannot skip them.
 */
#include "mapeditor/area_fill.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace dusk {
namespace {

// The brush chip for a cell `dx`, `dy` cells from the pattern's anchor.
std::int32_t PatternChip(const EditorState& state, std::int64_t dx, std::int64_t dy) {
  // C++ remainders keep the sign of dx, so the size is added and a second remainder taken: with
  // size 3, dx -1 gives -1, then 2, the last brush column. The size must be at least 1.
  std::int64_t size = state.brushSize;
  return state.brush[((dx % size) + size) % size][((dy % size) + size) % size];
}

// The callers pass grid cells only, since the coordinates are narrowed to int here.
bool SetCell(StageMap& map, MapCell cell, std::int32_t chip) {
  int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  if (ChipAt(map, x, y) == chip) return false;
  SetChip(map, x, y, chip);
  return true;
}

}  // namespace

bool StampLine(const EditorState& state, StageMap& map, MapCell from, MapCell to) {
  std::int64_t dx = std::llabs(to.x - from.x), dy = -std::llabs(to.y - from.y);
  std::int64_t stepX = from.x < to.x ? 1 : -1, stepY = from.y < to.y ? 1 : -1;
  std::int64_t error = dx + dy;
  MapCell cell = from;
  bool changed = false;
  // Bresenham's line: every cell the line passes, each once.
  for (;;) {
    changed = StampBrushAt(state, map, cell) || changed;
    if (cell.x == to.x && cell.y == to.y) break;
    // Both tests use the error from before the step, so one pass can move diagonally: (0,0) to
    // (3,1) stamps (0,0), (1,0), (2,1), (3,1).
    std::int64_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cell.x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      cell.y += stepY;
    }
  }
  return changed;
}

bool FillRectangle(const EditorState& state, StageMap& map, MapCell a, MapCell b) {
  std::int64_t left = std::max<std::int64_t>(std::min(a.x, b.x), 0);
  std::int64_t right = std::min<std::int64_t>(std::max(a.x, b.x), kMapMaxCells - 1);
  std::int64_t top = std::max<std::int64_t>(std::min(a.y, b.y), 0);
  std::int64_t bottom = std::min<std::int64_t>(std::max(a.y, b.y), kMapMaxCells - 1);
  // The anchor is the unclamped corner, so a rectangle cut at the grid's edge keeps its pattern in
  // place.
  std::int64_t anchorX = std::min(a.x, b.x), anchorY = std::min(a.y, b.y);
  bool changed = false;
  for (std::int64_t x = left; x <= right; ++x) {
    for (std::int64_t y = top; y <= bottom; ++y) {
      changed = SetCell(map, {x, y}, PatternChip(state, x - anchorX, y - anchorY)) || changed;
    }
  }
  return changed;
}

bool FloodFill(const EditorState& state, StageMap& map, MapCell start) {
  if (!IsGridCell(start)) return false;
  bool inMap = start.x < map.width && start.y < map.height;
  std::int64_t right = inMap ? std::min(map.width, kMapMaxCells) : kMapMaxCells;
  std::int64_t bottom = inMap ? std::min(map.height, kMapMaxCells) : kMapMaxCells;
  std::int32_t target = ChipAt(map, static_cast<int>(start.x), static_cast<int>(start.y));
  // The area is found first and painted after, so a pattern holding the target chip cannot
  // make the search run on or stop short.
  std::vector<bool> inArea(kMapMaxCells * kMapMaxCells, false);
  std::vector<MapCell> pending{start};
  std::vector<MapCell> area;
  inArea[TileIndex(static_cast<int>(start.x), static_cast<int>(start.y))] = true;
  while (!pending.empty()) {
    MapCell cell = pending.back();
    pending.pop_back();
    area.push_back(cell);
    const MapCell neighbours[] = {
        {cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}};
    for (MapCell next : neighbours) {
      if (next.x < 0 || next.y < 0 || next.x >= right || next.y >= bottom) continue;
      int x = static_cast<int>(next.x), y = static_cast<int>(next.y);
      if (inArea[TileIndex(x, y)] || ChipAt(map, x, y) != target) continue;
      // Marked when pushed, not when popped, so a cell reached from two neighbours is queued once.
      inArea[TileIndex(x, y)] = true;
      pending.push_back(next);
    }
  }
  bool changed = false;
  for (MapCell cell : area) {
    changed = SetCell(map, cell, PatternChip(state, cell.x - start.x, cell.y - start.y)) || changed;
  }
  return changed;
}

}  // namespace dusk
