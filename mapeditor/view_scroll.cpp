#include "mapeditor/view_scroll.h"

#include <algorithm>
#include <cstdint>

#include "mapeditor/saturate.h"

namespace dusk {
namespace {

int LimitCoordinate(int scroll, int mapSize) {
  std::int64_t limited = std::max(scroll, 0);
  limited = std::min<std::int64_t>(limited, std::int64_t{mapSize} - kViewCells);
  return SaturateToInt(limited);
}

}  // namespace

void LimitScroll(EditorState& state, const StageMap& map) {
  state.scrollX = LimitCoordinate(state.scrollX, map.width);
  state.scrollY = LimitCoordinate(state.scrollY, map.height);
}

void ScrollToShowCell(EditorState& state, int x, int y) {
  state.scrollX = SaturateToInt(std::int64_t{x} - kPlacementScrollMargin);
  state.scrollY = SaturateToInt(std::int64_t{y} - kPlacementScrollMargin);
}

void ScrollBy(EditorState& state, int dx, int dy) {
  state.scrollX = SaturateToInt(std::int64_t{state.scrollX} + dx);
  state.scrollY = SaturateToInt(std::int64_t{state.scrollY} + dy);
}

}  // namespace dusk
