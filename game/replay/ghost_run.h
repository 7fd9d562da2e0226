#pragma once
// The ghost of the best run: the ship positions recorded in a mission's best replay, and the
// clock at which that run destroyed each of its clear targets, so that the live run can be
// drawn beside it and timed against it. The ghost is read-only: the live mission, its
// recording and its replay never see it.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/replay/replay_file.h"
#include "shared/stagemap/stage_map.h"

namespace dusk {

struct GhostRun {
  std::vector<ReplayFrame> frames;    // the recording, indexed by the mission clock
  std::vector<int32_t> clockAtTarget;  // clock at which its k-th clear target fell (k from 0)
  bool Loaded() const { return !frames.empty(); }
};

// A recording kept in memory: a new best run of this session, the ghost's source when no
// best-replay file was written (the records' automatic saving is off by default).
struct KeptRun {
  ReplayHeader header;
  std::vector<ReplayFrame> frames;
};

// This session's new best runs, one per mission and difficulty (the last one set).
using KeptRuns = std::map<std::pair<int32_t, int32_t>, KeptRun>;

// Plays `count` recorded frames through once on `map` to time their targets and keeps them
// as the ghost. False, with the ghost emptied, when the run is of another mission or
// difficulty, or holds no frame.
bool MakeGhostRun(const ReplayHeader& header, const ReplayFrame* frames, int32_t count,
                  int32_t mission, int32_t difficulty, const StageMap& map, GhostRun& ghost);

// The same from the replay file at `path`; false also when it is missing or unreadable.
bool LoadGhostRun(const std::string& path, int32_t mission, int32_t difficulty,
                  const StageMap& map, GhostRun& ghost);

// The ghost's frame at the live mission clock; null once (or before) its recording ends.
const ReplayFrame* GhostFrameAt(const GhostRun& ghost, int32_t clock);

// The live run against the ghost, target by target: updated after every mission frame.
struct GhostSplit {
  int32_t lastRemaining = 0;  // the live run's remaining targets after the last frame
  int32_t targetsPassed = 0;  // clear targets the live run has destroyed
  int32_t shown = 0;          // a difference exists (the ghost passed that target too)
  int32_t difference = 0;     // live clock minus the ghost's at the last passed target
};

// Starts the split for a mission whose start has `remainingTargets` clear targets.
void ResetGhostSplit(GhostSplit& split, int32_t remainingTargets);

// Counts the targets destroyed since the last frame; at each, the difference to the ghost's
// clock for the same target becomes the one shown. Targets that reinforcements add only raise
// the remaining count.
void UpdateGhostSplit(GhostSplit& split, const GhostRun& ghost, int32_t remainingTargets,
                      int32_t clock);

// "-0:02.40" (ahead by 2.4 s) or "+0:01.10" (behind), from a difference in frames.
std::string GhostDifferenceText(int32_t frames);

}  // namespace dusk
