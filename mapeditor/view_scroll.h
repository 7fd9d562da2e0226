#pragma once
// Scroll position and zoom rules of the map view.

#include "mapeditor/editor_state.h"
#include "shared/stagemap/stage_map.h"

namespace dusk {

// The limit applied after every key, wheel turn, view drag and zoom: first each coordinate to
// at least 0, then to at most width and height less the cells the view shows whole (48 at the
// usual size and zoom). A map narrower than the view thus scrolls below 0.
void LimitScroll(EditorState& state, const StageMap& map);

// Puts cell (x, y) 24 cells from the view's top-left corner, without any limit.
void ScrollToShowCell(EditorState& state, int x, int y);

// Moves the view by (dx, dy) cells, before the limit is applied.
void ScrollBy(EditorState& state, int dx, int dy);

// Steps the zoom by `steps` (positive: larger cells) within 1/4 .. full size, keeping the cell
// under view pixel (px, py) under that pixel. False when the zoom was already at its end.
bool ZoomAt(EditorState& state, int steps, int px, int py);

}  // namespace dusk
