#pragma once
// Painting with the brush and filling it from the palette or from the map.

#include <cstdint>

#include "mapeditor/editor_state.h"
#include "shared/stagemap/stage_map.h"

namespace dusk {

// A map cell; wide enough that a far scroll position plus the cursor never overflows.
struct MapCell {
  std::int64_t x;
  std::int64_t y;
};

// The map cell under client pixel (px, py) of the map view, at the current zoom.
MapCell CellAt(const EditorState& state, int px, int py);
bool IsGridCell(MapCell cell);  // inside the 256 x 256 tile grid

// Writes the top-left brushSize square of the brush with its corner on the cell under the
// cursor; cells outside the grid are skipped (the map size does not limit painting). Returns
// true when a chip changed.
bool StampBrush(const EditorState& state, StageMap& map);
// The same with the brush's corner on `corner`.
bool StampBrushAt(const EditorState& state, StageMap& map, MapCell corner);

// Left click at client pixel (px, py) of the palette: the brush takes the square of chips
// starting at the clicked one, as far as the palette reaches; the rest stays.
void PickBrushFromPalette(EditorState& state, int px, int py);

// Right click in the map view: the brush takes the chips under the cursor (grid cells only).
void PickBrushFromMap(EditorState& state, const StageMap& map);

// The palette chip under client pixel (px, py), or -1 outside the palette.
int PaletteChipAt(const EditorState& state, int px, int py);

}  // namespace dusk
