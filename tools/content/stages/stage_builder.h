#pragma once
// Builds one stage from its source text: the terrain layout, the chips by theme and the
// placements, into a StageMap ready to be written.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/stagemap/stage_map.h"
#include "tools/content/stages/stage_source.h"
#include "tools/content/stages/terrain_layout.h"

namespace dusk {

struct BuiltStage {
  StageSource source;
  TerrainLayout layout;
  std::unique_ptr<StageMap> map;      // heap: a StageMap is 260 KB
  std::vector<std::string> comments;  // UTF-8, one per placement
};

// False with a message when the source or the stage it describes is not valid.
bool BuildStage(std::string_view text, BuiltStage& out, std::string& error);

}  // namespace dusk
