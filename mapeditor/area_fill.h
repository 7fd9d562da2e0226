#pragma once
// Painting more than one brush at a time: a stroke's line between two cursor cells, a
// rectangle and a flood fill, each laying the brush's pattern over the cells it covers.

#include "mapeditor/brush_editing.h"

namespace dusk {

// Stamps the brush at every cell of the straight line from `from` to `to` (both included),
// so a fast drag paints without gaps. True when a chip changed.
bool StampLine(const EditorState& state, StageMap& map, MapCell from, MapCell to);

// Fills the rectangle with corners `a` and `b` (both included; grid cells only) with the
// brush's pattern repeated from the rectangle's top-left cell. True when a chip changed.
bool FillRectangle(const EditorState& state, StageMap& map, MapCell a, MapCell b);

// Fills the area of cells connected to `start` (sideways and up and down) that hold the same
// chip as it, with the brush's pattern repeated from `start`. The area stays inside the map's
// size when `start` lies in it, else inside the grid. True when a chip changed.
bool FloodFill(const EditorState& state, StageMap& map, MapCell start);

}  // namespace dusk
