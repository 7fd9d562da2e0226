/*
 * Builds one stage from its source text in fixed steps: parse, look up both themes, lay out the
 * terrain, pick the chips, fill the map and resolve the placements. Each step reads what earlier
 * ones stored, and the first failure ends the build with false. The output may then be partly
 * filled, so callers must check the result before using it.
 */
#include "tools/content/stages/stage_builder.h"

#include "tools/content/stages/stage_chips.h"
#include "tools/content/stages/stage_placements.h"

namespace dusk {
namespace {

bool ThemeOf(const std::string& name, ChipTheme& theme, std::string& error) {
  std::optional<ChipTheme> found = ChipThemeByName(name);
  if (!found) {
    error = "unknown theme '" + name + "' (rock, metal, crystal, organic, ruins)";
    return false;
  }
  theme = *found;
  return true;
}

// One missing shape out of the eight is enough to make the layout treat the theme as having no
// gentle slopes.
bool HasGentleSlopes(ChipTheme theme) {
  for (ChipShape shape : {ChipShape::FloorUpRightLow, ChipShape::FloorUpRightHigh,
                          ChipShape::FloorDownRightLow, ChipShape::FloorDownRightHigh,
                          ChipShape::CeilingUpRightLow, ChipShape::CeilingUpRightHigh,
                          ChipShape::CeilingDownRightLow, ChipShape::CeilingDownRightHigh}) {
    if (!ThemeHasShape(theme, shape)) return false;
  }
  return true;
}

}  // namespace

bool BuildStage(std::string_view text, BuiltStage& out, std::string& error) {
  if (!ParseStageSource(text, out.source, error)) return false;
  ChipTheme main, alt;
  if (!ThemeOf(out.source.theme, main, error) || !ThemeOf(out.source.altTheme, alt, error)) {
    return false;
  }
  if (!BuildTerrainLayout(out.source, {HasGentleSlopes(main), HasGentleSlopes(alt)}, out.layout,
                          error)) {
    return false;
  }
  std::vector<int> chips;
  if (!PickChips(out.layout, main, alt, out.source.seed, chips, error)) return false;
  out.map = std::make_unique<StageMap>();
  ResetToNewStageMap(*out.map);
  StageMap& map = *out.map;
  map.width = out.layout.width;
  map.height = out.layout.height;
  map.startX = out.layout.startX;
  map.startY = out.layout.startY;
  for (int y = 0; y < map.height; ++y) {
    // The chips lie row by row: in a map 100 wide, x = 3, y = 2 reads index 203.
    for (int x = 0; x < map.width; ++x) SetChip(map, x, y, chips[y * map.width + x]);
  }
  return ResolvePlacements(out.source, out.layout, map, out.comments, error);
}

}  // namespace dusk
