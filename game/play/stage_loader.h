#pragma once
// Loading a mission's stage map: "stage%02d.map" from the data archive (or loose in the data
// folder) for a campaign mission, the chosen file for a user map (mission 999), with the
// step-down to lower stage numbers when a campaign file is missing. And making any map safe to play.

#include <cstdint>
#include <functional>
#include <string>

#include "shared/stagemap/stage_map.h"

namespace dusk {

// Reads the stage map file `fileName` (a bare name) into `map`; false when it cannot be opened.
using StageMapReader = std::function<bool(const std::string& fileName, StageMap& map)>;

// The game's reader: asks the archive reader for the file in the folder "data"; an absolute
// path (a user map kept outside that folder) is read as it is.
StageMapReader ArchiveStageReader(const std::string& dataFolder = "data");

// Loads the stage for `mission` into `map`. A missing campaign file is replaced by the next
// lower stage number, and `mission` is lowered with it. Stage 0 is the last one tried: when
// even that is missing, `error` says so and the result is false. A user map (mission 999) that
// cannot be read is not replaced: false, with the file named in `error`. A short file leaves
// the rest of the map zero.
bool LoadStage(int32_t& mission, const std::string& userMapName, const StageMapReader& reader,
               StageMap& map, std::string* error);

// Makes a map from any source safe to play, whatever its bytes:
// - placementCount into 0..128, width and height into 1..256;
// - the start cell and every used placement's cell wrapped into the map (a cell outside the
//   map would have come in through the world's wrap anyway);
// - chip numbers outside 0..255 become 255, which every terrain test treats exactly like the
//   chips above 169 (solid, blocks shots, no slope).
// A calledEnemy outside the used placements brings in nothing when its code fires, and an
// empty part set makes an invisible 30-hit-point enemy; both are handled at play time.
// Returns true when something had to change.
bool SanitizeStageMap(StageMap& map);

}  // namespace dusk
