#pragma once
// Chooses the map chip of every cell of a terrain layout: the chip of the cell's theme whose
// shape is the cell's shape, for rock the edge chip whose lit sides face the open
// neighbours, and among equal choices one picked by a hash of the cell.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/content/common/chip_shapes.h"
#include "tools/content/stages/terrain_layout.h"

namespace dusk {

std::optional<ChipTheme> ChipThemeByName(std::string_view name);

// Whether `theme` has a chip of `shape` (the layout only uses shapes the theme can draw).
bool ThemeHasShape(ChipTheme theme, ChipShape shape);

// Chips of the layout, row-major like its cells; false with a message when a cell's shape has
// no chip in its theme.
bool PickChips(const TerrainLayout& layout, ChipTheme mainTheme, ChipTheme altTheme,
               std::uint32_t seed, std::vector<int>& chips, std::string& error);

}  // namespace dusk
