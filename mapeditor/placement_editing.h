#pragma once
// Changes to the placement table that the map window and the enemy dialogs make. Comment slots
// always follow their placements.

#include <cstdint>
#include <optional>
#include <string>

#include "shared/stagemap/stage_files.h"
#include "shared/stagemap/stage_map.h"

namespace dusk {

// The first used placement (lowest index) standing on cell (x, y), or -1.
int FirstPlacementAt(const StageMap& map, std::int64_t x, std::int64_t y);

// Removes placement k: later placements and their comment slots move down by one, references
// to placements after k are lowered by one (references to k itself stay), and the count drops.
// The slot that was last keeps its old bytes.
void DeletePlacement(StageMap& map, StageComments& comments, int k);

// Appends a copy of placement `source` (record and comment slot) moved to cell (x, y).
// False, changing nothing, when the table is full or `source` is not a used placement.
bool AppendPlacementCopy(StageMap& map, StageComments& comments, int source, int x, int y);

// What the enemy data dialog stores on OK.
struct PlacementDraft {
  int x = 0;
  int y = 0;
  int calledEnemy = 0;
  PartMask partMask{};
  int onDefeat = 0;  // 0..409
  bool hiddenAtStart = false;
  // The name field's text; nullopt leaves the comment slot's bytes as they are.
  std::optional<std::string> comment;
};

// Stores `draft` in placement `index`; `appendNew` stores it as a new placement at the end
// (index must then equal placementCount and the table must have room). False when the index
// does not fit.
bool StorePlacement(StageMap& map, StageComments& comments, int index,
                    const PlacementDraft& draft, bool appendNew);

// The draft of an existing placement, as the data dialog opens it.
PlacementDraft DraftOf(const StageMap& map, const StageComments& comments, int index);

}  // namespace dusk
