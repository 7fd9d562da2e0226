/*
 * Works in two passes, because a call is stored as a placement index and indices exist only once
 * every placement is known. Place expands the source entries into a flat Pending list, settling
 * cells and adding carried items; a position in that list is the final index. ResolvePlacements
 * then maps labels to indices, fills the map slots and comments in the same order, and lets
 * CheckCalls walk the finished call graph. On failure the error text is set and the map may be
 * partly filled, so the result must not be used.
 */
#include "tools/content/stages/stage_placements.h"

#include <functional>
#include <map>

#include "shared/stagemap/defeat_codes.h"
#include "shared/stagemap/enemy_part_table.h"
#include "tools/content/stages/part_names.h"

namespace dusk {
namespace {

// Counted to each side of the marker, so up to 25 columns (or rows, on a wall) are tried.
constexpr int kSurfaceSearch = 12;      // cells a ground unit may slide to find flat rock

// One placement to be written, before indices are known.
struct Pending {
  // Points into source.placements, which must therefore outlive the list and stay unchanged.
  const PlacementSpec* entry;
  int x, y;
  std::vector<int> parts;
  bool hidden;
  bool carried;  // the item that `carry` adds; dropped by the placement just before it
};

bool HasGroundBody(const std::vector<int>& parts) {
  for (int row : parts) {
    if (kEnemyPartEntries[row].part.kind == kPartGroundBody) return true;
  }
  return false;
}

// Unit step toward the surface, with y growing downward; Air and Auto give no direction.
std::pair<int, int> AnchorDirection(Anchor anchor) {
  switch (anchor) {
    case Anchor::Floor: return {0, 1};
    case Anchor::Ceiling: return {0, -1};
    case Anchor::LeftWall: return {-1, 0};
    case Anchor::RightWall: return {1, 0};
    default: return {0, 0};
  }
}

// Moves (x, y) through open cells toward the surface in direction (dx, dy), at most `reach`
// cells: a marker stands for a spot near its surface, not anywhere below it.
void SlideToSurface(const TerrainLayout& layout, int& x, int& y, int dx, int dy, int reach) {
  // Stops in the last open cell: from y = 10 with rock starting at y = 14, y ends at 13. When
  // `reach` runs out first, the position is simply left there, so a caller that needs a surface
  // has to test for it. The modulo carries a move over one map edge to the opposite one.
  for (int steps = 0; steps < reach && IsOpenShape(layout.At(x + dx, y + dy).shape); ++steps) {
    x = (x + dx + layout.width) % layout.width;
    y = (y + dy + layout.height) % layout.height;
  }
}

// A ground unit holds on to plain rock only (slope cells do not carry it), so when the cell
// under the marker is a slope the unit is moved along the surface to the nearest flat rock.
bool SetDownGroundUnit(const TerrainLayout& layout, int& x, int& y, int dx, int dy, int reach) {
  // The search runs across the anchor direction: along x for floor and ceiling, along y for walls.
  int alongX = dy != 0, alongY = dx != 0;
  for (int i = 0; i <= 2 * kSurfaceSearch; ++i) {
    // Gives 0, -1, 1, -2, 2 and so on up to -12, 12, so the nearest fitting spot wins, and at
    // equal distance the negative side.
    int shift = (i + 1) / 2 * (i % 2 ? -1 : 1);
    int cx = x + shift * alongX, cy = y + shift * alongY;
    // Where the surface rises above the marker, climb out of the rock first.
    for (int up = 0; up < reach && !IsOpenShape(layout.At(cx, cy).shape); ++up) {
      cx = (cx - dx + layout.width) % layout.width;
      cy = (cy - dy + layout.height) % layout.height;
    }
    if (!IsOpenShape(layout.At(cx, cy).shape)) continue;
    SlideToSurface(layout, cx, cy, dx, dy, reach);
    // Only a fully solid neighbour counts; a slope, or still no surface after `reach` cells, moves
    // the search on. x and y change only on success, so the caller's error can name the original
    // cell.
    if (layout.At(cx + dx, cy + dy).shape == ChipShape::Solid) {
      x = cx;
      y = cy;
      return true;
    }
  }
  return false;
}

std::string CellText(int x, int y) {
  return "cell " + std::to_string(x) + "," + std::to_string(y);
}

std::string PartsText(const std::vector<int>& parts) {
  std::string text;
  for (int row : parts) text += (text.empty() ? "" : "+") + std::string(PartNameOfRow(row));
  return text;
}

bool Place(const StageSource& source, const TerrainLayout& layout, std::vector<Pending>& out,
           std::string& error) {
  for (const PlacementSpec& entry : source.placements) {
    std::string where = "line " + std::to_string(entry.line) + ": ";
    std::vector<std::pair<int, int>> cells;
    if (entry.marker) {
      for (const MarkerCell& m : layout.markers) {
        // One entry yields a placement for each cell that carries its marker.
        if (m.marker == entry.marker) cells.emplace_back(m.x, m.y);
      }
      if (cells.empty()) {
        error = where + "marker '" + entry.marker + "' is not in the grid";
        return false;
      }
    } else {
      if (entry.x >= layout.width || entry.y >= layout.height) {
        error = where + CellText(entry.x, entry.y) + " lies outside the map";
        return false;
      }
      cells.emplace_back(entry.x, entry.y);
    }
    // A label must resolve to a single index, so it cannot name a marker that stands in several
    // cells.
    if (!entry.label.empty() && cells.size() != 1) {
      error = where + "label '" + entry.label + "' names a marker used more than once";
      return false;
    }
    bool ground = HasGroundBody(entry.parts);
    Anchor anchor = entry.anchor == Anchor::Auto ? (ground ? Anchor::Floor : Anchor::Air) : entry.anchor;
    auto [dx, dy] = AnchorDirection(anchor);
    // Grows with the scale, since a marker's grid character covers scale x scale cells: scale 4
    // gives a reach of 10.
    int reach = 2 * source.scale + 2;
    for (auto [x, y] : cells) {
      if (ground && anchor == Anchor::Air) {
        error = where + "a ground unit needs a surface";
        return false;
      }
      if (ground && !SetDownGroundUnit(layout, x, y, dx, dy, reach)) {
        error = where + "no rock for the ground unit near " + CellText(x, y);
        return false;
      }
      if (!ground && anchor != Anchor::Air) SlideToSurface(layout, x, y, dx, dy, reach);
      // Catches explicit cells and air units set in rock; units that slid along open cells from a
      // buried start are caught here too.
      if (!IsOpenShape(layout.At(x, y).shape)) {
        error = where + CellText(x, y) + " is inside rock";
        return false;
      }
      out.push_back({&entry, x, y, entry.parts, entry.hidden, false});
      // Must directly follow its carrier, because ResolvePlacements links the two as index + 1.
      // The item takes the carrier's final cell and is always hidden.
      if (!entry.carry.empty()) out.push_back({&entry, x, y, entry.carry, true, true});
    }
  }
  // Carried items take slots too, so 100 entries that each carry something make 200 placements and
  // fail.
  if (out.size() > static_cast<size_t>(kMaxPlacements)) {
    error = "the stage has " + std::to_string(out.size()) + " placements; at most 128 fit";
    return false;
  }
  return true;
}

int DefeatCodeOf(const PlacementSpec& entry) {
  switch (entry.action) {
    case DefeatAction::Vanish: return kDefeatVanish;
    case DefeatAction::Drop: return kDefeatCallAtPosition;
    case DefeatAction::Spawn: return kDefeatCallAtOwnCell;
    case DefeatAction::Target: return kDefeatClearTarget;
    case DefeatAction::Penalty: return kDefeatPenalty;
    case DefeatAction::GameOver: return kDefeatGameOver;
    // A delay of 2.5 seconds is stored as 5 half seconds and becomes code 15.
    case DefeatAction::Delayed: return kDefeatFirstTimedCall + entry.delayHalfSeconds;
  }
  return kDefeatVanish;
}

bool CallsAnother(int code) {
  return code == kDefeatCallAtPosition || code == kDefeatCallAtOwnCell || code >= kDefeatFirstTimedCall;
}

// Every placement must be able to appear, and each clear target exactly once, or the target
// counter would never reach zero (a hidden target nobody calls) or skip past it.
bool CheckCalls(const StageMap& map, std::string& error) {
  // Depth-first walk from a placement back to its callers. The appearances of a placement are 1 if
  // it is visible at the start, plus the appearances of each caller: a hidden item called by two
  // visible enemies counts 2. Finished counts are kept, so each placement is worked out once.
  int count = map.placementCount;
  std::vector<int> state(count, 0);  // 0 unvisited, 1 in progress, 2 done
  std::vector<long> instances(count, 0);
  std::function<bool(int)> visit = [&](int i) {
    if (state[i] == 2) return true;
    // Meeting a placement that is still in progress means the calls form a loop, including one
    // that calls itself.
    if (state[i] == 1) {
      error = "placement " + std::to_string(i) + " calls itself in again through a chain of calls";
      return false;
    }
    state[i] = 1;
    long total = map.placements[i].hiddenAtStart ? 0 : 1;
    for (int c = 0; c < count; ++c) {
      const EnemyPlacement& caller = map.placements[c];
      if (CallsAnother(caller.onDefeat) && caller.calledEnemy == i) {
        if (!visit(c)) return false;
        total += instances[c];
      }
    }
    instances[i] = total;
    state[i] = 2;
    return true;
  };
  for (int i = 0; i < count; ++i) {
    if (!visit(i)) return false;
    if (instances[i] == 0) {
      error = "placement " + std::to_string(i) + " is hidden and nothing calls it in";
      return false;
    }
    if (map.placements[i].onDefeat == kDefeatClearTarget && instances[i] != 1) {
      error = "target placement " + std::to_string(i) + " would appear " +
              std::to_string(instances[i]) + " times";
      return false;
    }
  }
  return true;
}

}  // namespace

bool ResolvePlacements(const StageSource& source, const TerrainLayout& layout, StageMap& map,
                       std::vector<std::string>& comments, std::string& error) {
  std::vector<Pending> pending;
  if (!Place(source, layout, pending, error)) return false;
  std::map<std::string, int> labels;
  for (size_t i = 0; i < pending.size(); ++i) {
    const std::string& label = pending[i].entry->label;
    // A carried item shares its carrier's entry; without this skip, the carrier's own label would
    // be reported as used twice.
    if (pending[i].carried || label.empty()) continue;
    if (!labels.emplace(label, static_cast<int>(i)).second) {
      error = "line " + std::to_string(pending[i].entry->line) + ": label '" + label + "' is used twice";
      return false;
    }
  }
  map.placementCount = static_cast<int>(pending.size());
  comments.clear();
  for (size_t i = 0; i < pending.size(); ++i) {
    const Pending& p = pending[i];
    const PlacementSpec& entry = *p.entry;
    EnemyPlacement& out = map.placements[i];
    // Clears the slot first, since SetPart below adds to the mask.
    out = EnemyPlacement{};
    out.x = p.x;
    out.y = p.y;
    out.hiddenAtStart = p.hidden;
    out.onDefeat = p.carried ? kDefeatVanish : DefeatCodeOf(entry);
    for (int row : p.parts) SetPart(out.partMask, row);
    if (!entry.carry.empty() && !p.carried) {
      out.calledEnemy = static_cast<int>(i) + 1;
    } else if (!p.carried && !entry.calls.empty()) {
      // All labels were collected beforehand, so a call may name a placement that comes later in
      // the source.
      auto found = labels.find(entry.calls);
      if (found == labels.end()) {
        error = "line " + std::to_string(entry.line) + ": no placement has the label '" + entry.calls + "'";
        return false;
      }
      out.calledEnemy = found->second;
    }
    std::string comment = p.carried ? "dropped item: " + PartsText(p.parts)
                                    : entry.comment.empty() ? PartsText(p.parts) : entry.comment;
    comments.push_back(comment);
  }
  // Has to come last: it needs the defeat code and called index of every placement.
  return CheckCalls(map, error);
}

}  // namespace dusk
