/*
 * Edits the stage map's placement table, in which only the first placementCount entries are in
 * use, and keeps each comment slot at the index of its placement. Placements refer to one another
 * by index through calledEnemy, so removing one means renumbering references as well as closing
 * the gap. A dialog gets a placement as a draft from DraftOf and hands it back through
 * StorePlacement.
 */
#include "mapeditor/placement_editing.h"

#include <algorithm>

namespace dusk {
namespace {

bool IsUsedPlacement(const StageMap& map, int index) {
  return index >= 0 && index < map.placementCount;
}

}  // namespace

int FirstPlacementAt(const StageMap& map, std::int64_t x, std::int64_t y) {
  for (int i = 0; i < map.placementCount; ++i) {
    if (map.placements[i].x == x && map.placements[i].y == y) return i;
  }
  return -1;
}

void DeletePlacement(StageMap& map, StageComments& comments, int k) {
  if (!IsUsedPlacement(map, k)) return;
  // With k = 3, a reference to 5 becomes 4, matching the shift below, while references to 0 to 3
  // keep their value.
  for (int i = 0; i < map.placementCount; ++i) {
    if (map.placements[i].calledEnemy > k) --map.placements[i].calledEnemy;
  }
  // The ranges overlap, which std::copy allows here because the destination starts before the
  // source.
  std::copy(map.placements.begin() + k + 1, map.placements.begin() + map.placementCount,
            map.placements.begin() + k);
  std::copy(comments.slots.begin() + k + 1, comments.slots.begin() + map.placementCount,
            comments.slots.begin() + k);
  --map.placementCount;
}

bool AppendPlacementCopy(StageMap& map, StageComments& comments, int source, int x, int y) {
  if (map.placementCount >= kMaxPlacements || !IsUsedPlacement(map, source)) return false;
  int target = map.placementCount;
  map.placements[target] = map.placements[source];
  map.placements[target].x = x;
  map.placements[target].y = y;
  comments.slots[target] = comments.slots[source];
  ++map.placementCount;
  return true;
}

bool StorePlacement(StageMap& map, StageComments& comments, int index,
                    const PlacementDraft& draft, bool appendNew) {
  // A new placement must land exactly at placementCount, so the used entries stay without gaps; an
  // edit must name a used entry.
  if (appendNew ? (index != map.placementCount || index >= kMaxPlacements)
                : !IsUsedPlacement(map, index)) {
    return false;
  }
  EnemyPlacement& placement = map.placements[index];
  placement.x = draft.x;
  placement.y = draft.y;
  placement.calledEnemy = draft.calledEnemy;
  placement.onDefeat = static_cast<std::uint32_t>(draft.onDefeat) & 0x7FFF;
  placement.hiddenAtStart = draft.hiddenAtStart ? 1 : 0;
  placement.upperBits = 0;
  placement.partMask = draft.partMask;
  if (draft.comment) SetCommentText(comments, index, *draft.comment);
  if (appendNew) ++map.placementCount;
  return true;
}

PlacementDraft DraftOf(const StageMap& map, const StageComments& comments, int index) {
  PlacementDraft draft;
  // The bound is the table's size, not placementCount, so an unused slot yields the bytes it
  // holds.
  if (index < 0 || index >= kMaxPlacements) return draft;
  const EnemyPlacement& placement = map.placements[index];
  draft.x = placement.x;
  draft.y = placement.y;
  draft.calledEnemy = placement.calledEnemy;
  draft.partMask = placement.partMask;
  draft.onDefeat = static_cast<int>(placement.onDefeat);
  draft.hiddenAtStart = placement.hiddenAtStart != 0;
  draft.comment = CommentText(comments, index);
  return draft;
}

}  // namespace dusk
