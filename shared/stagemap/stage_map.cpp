/*
 * Sets up an empty map at full size and forces the limits of a loaded one into range.
 */
#include "shared/stagemap/stage_map.h"

#include <algorithm>
#include <cstring>

namespace dusk {
namespace {

bool ClampField(std::int32_t& value, std::int32_t low, std::int32_t high) {
  std::int32_t clamped = std::clamp(value, low, high);
  bool changed = clamped != value;
  value = clamped;
  return changed;
}

}  // namespace

void ResetToNewStageMap(StageMap& map) {
  std::memset(&map, 0, sizeof map);
  map.width = kMapMaxCells;
  map.height = kMapMaxCells;
}

bool ClampStageMapLimits(StageMap& map) {
  bool changed = ClampField(map.placementCount, 0, kMaxPlacements);
  // The call stands left of ||, so an earlier change cannot short-circuit it and leave this field
  // unclamped.
  changed = ClampField(map.width, 1, kMapMaxCells) || changed;
  changed = ClampField(map.height, 1, kMapMaxCells) || changed;
  return changed;
}

}  // namespace dusk
