/*
 * Works out the map view's scroll position, counted in cells, and its zoom. The functions that
 * move or zoom the view do not apply the limit, so LimitScroll has to follow them where it is
 * wanted. Sums are formed in 64 bits and then saturated, because map sizes and cells can be
 * extreme.
 */
#include "mapeditor/view_scroll.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "mapeditor/saturate.h"
#include "mapeditor/view_geometry.h"

namespace dusk {
namespace {

int LimitCoordinate(int scroll, int mapSize, int viewCells) {
  std::int64_t limited = std::max(scroll, 0);
  // The upper limit comes last and therefore wins: a map of 30 cells in a view of 48 gives 30 - 48
  // = -18.
  limited = std::min<std::int64_t>(limited, std::int64_t{mapSize} - viewCells);
  return SaturateToInt(limited);
}

// Finds the size's place in the zoom table; a size not listed there counts as entry 1.
int ZoomIndex(int cellPixels) {
  auto at = std::find(std::begin(kZoomCellPixels), std::end(kZoomCellPixels), cellPixels);
  return at == std::end(kZoomCellPixels) ? 1 : static_cast<int>(at - std::begin(kZoomCellPixels));
}

}  // namespace

void LimitScroll(EditorState& state, const StageMap& map) {
  state.scrollX = LimitCoordinate(state.scrollX, map.width, FullColumns(state));
  state.scrollY = LimitCoordinate(state.scrollY, map.height, FullRows(state));
}

void ScrollToShowCell(EditorState& state, int x, int y) {
  state.scrollX = SaturateToInt(std::int64_t{x} - kPlacementScrollMargin);
  state.scrollY = SaturateToInt(std::int64_t{y} - kPlacementScrollMargin);
}

void ScrollBy(EditorState& state, int dx, int dy) {
  state.scrollX = SaturateToInt(std::int64_t{state.scrollX} + dx);
  state.scrollY = SaturateToInt(std::int64_t{state.scrollY} + dy);
}

bool ZoomAt(EditorState& state, int steps, int px, int py) {
  int last = static_cast<int>(std::size(kZoomCellPixels)) - 1;
  int index = std::clamp(ZoomIndex(state.cellPixels) + steps, 0, last);
  int cellPixels = kZoomCellPixels[index];
  if (cellPixels == state.cellPixels) return false;
  // The cell under the pixel is found with the old cell size, so this must precede the change.
  // With scrollX 10, px 320 and 16-pixel cells it is cell 30; at 32 pixels the scroll becomes 30 -
  // 10 = 20.
  std::int64_t cellX = std::int64_t{state.scrollX} + px / state.cellPixels;
  std::int64_t cellY = std::int64_t{state.scrollY} + py / state.cellPixels;
  state.cellPixels = cellPixels;
  state.scrollX = SaturateToInt(cellX - px / cellPixels);
  state.scrollY = SaturateToInt(cellY - py / cellPixels);
  return true;
}

}  // namespace dusk
