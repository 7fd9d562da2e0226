#pragma once
// Turns the placement lines of a stage source into the map's enemy placements: markers become
// cells, ground units are set down on their surface, labels become placement indices, and
// "carry" adds the hidden item placement that the carrier drops.

#include <string>
#include <vector>

#include "shared/stagemap/stage_map.h"
#include "tools/content/stages/stage_source.h"
#include "tools/content/stages/terrain_layout.h"

namespace dusk {

// Fills map.placements / placementCount and one comment per placement; false with a message
// for a marker that is not in the grid, an unknown or repeated label, a unit with no
// surface, more than 128 placements, or calls that would miscount the clear targets.
bool ResolvePlacements(const StageSource& source, const TerrainLayout& layout, StageMap& map,
                       std::vector<std::string>& comments, std::string& error);

}  // namespace dusk
