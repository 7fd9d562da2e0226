#pragma once
// Expands a stage source's grid into map cells of chip shapes: scaling, generated rough
// edges, 45-degree and gentle slopes at rock steps, and decoration. Which chip draws each shape is
// decided later by the theme (stage_chips.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/common/chip_shapes.h"
#include "tools/content/stages/stage_source.h"

namespace dusk {

bool IsOpenShape(ChipShape shape);
bool IsSlopeShape(ChipShape shape);

struct TerrainCell {
  ChipShape shape = ChipShape::Open;
  bool decor = false;          // open, drawn with a backdrop chip
  std::uint8_t themeSlot = 0;  // 0 the stage theme ('#'), 1 the alternative theme ('%')
};

struct MarkerCell {
  char marker;
  int x, y;
};

struct TerrainLayout {
  int width = 0, height = 0;
  std::vector<TerrainCell> cells;  // row-major: y * width + x
  int startX = 0, startY = 0;
  std::vector<MarkerCell> markers;  // in grid reading order

  TerrainCell& At(int x, int y);
  const TerrainCell& At(int x, int y) const;  // wraps around like the game's world
};

// Builds the layout; false with a message when the grid is not valid (unknown character,
// ambiguous slope, no or several start cells, map larger than 256 x 256). gentleSlopes says
// per theme slot whether its theme draws half-height slopes; where it does not, every rock
// step gets a 45-degree slope.
bool BuildTerrainLayout(const StageSource& source, std::array<bool, 2> gentleSlopes,
                        TerrainLayout& layout, std::string& error);

}  // namespace dusk
