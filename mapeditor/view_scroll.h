#pragma once
// Scroll position rules of the map view.

#include "mapeditor/editor_state.h"
#include "shared/stagemap/stage_map.h"

namespace dusk {

// The limit applied after every key: first each coordinate to at least 0, then to at most
// width - 48 and height - 48. A map narrower than 48 cells thus scrolls below 0.
void LimitScroll(EditorState& state, const StageMap& map);

// Puts cell (x, y) 24 cells from the view's top-left corner, without any limit.
void ScrollToShowCell(EditorState& state, int x, int y);

// Moves the view by (dx, dy) cells (the arrow keys), before the limit is applied.
void ScrollBy(EditorState& state, int dx, int dy);

}  // namespace dusk
