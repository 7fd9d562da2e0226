/*
 * Turns a recorded run into a ghost to race against. LoadGhostRun reads a file and passes on to
 * MakeGhostRun, which replays the recording on a private mission state to learn when its clear
 * targets fell, then keeps the frames. During the live run GhostFrameAt looks up a frame by clock,
 * while a GhostSplit, reset at the mission's start and updated after its steps, compares the two
 * runs. Targets are paired by order of destruction, k-th with k-th, not by which target it was.
 */
#include "game/replay/ghost_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/play/mission.h"
#include "game/replay/headless_mission.h"

namespace dusk {
namespace {

// Plays the recording back on its own state (as dusksim --replay does) and notes the clock
// of every clear target destroyed, until the mission or the recording ends.
void TimeTargets(const ReplayHeader& header, ReplayBuffer& recording, int32_t records,
                 const StageMap& map, GhostRun& ghost) {
  auto state = std::make_unique<PlayState>();
  MissionSetup setup;
  setup.mission = header.mission;
  setup.difficulty = header.difficulty;
  setup.startScore = header.startScore;
  state->replayMode = kReplayPlayback;
  StartMission(*state, setup, map);
  int32_t remaining = state->remainingTargets;
  // Records past `records` are blank frames, so stepping on into them would time targets from
  // input nobody gave.
  while (state->missionClock < records && !state->ship.ended) {
    const HeadlessStep step = StepHeadlessMission(*state, recording, false);
    if (step == HeadlessStep::kQuit) break;
    // Held back until the counting below is done, so that targets falling in the last step are
    // still noted.
    const bool finished = step == HeadlessStep::kFinished;
    // One entry per target: a step from 5 remaining to 3 adds the same clock twice, which keeps
    // the index equal to the order of destruction.
    for (; remaining > state->remainingTargets; --remaining)
      ghost.clockAtTarget.push_back(state->missionClock);
    // Reinforcements can raise the count; without taking the higher value over, their later
    // destruction would go unnoticed.
    remaining = state->remainingTargets;
    if (finished || state->replayMode != kReplayPlayback) break;  // completion frame 100
  }
}

}  // namespace

bool MakeGhostRun(const ReplayHeader& header, const ReplayFrame* frames, int32_t count,
                  int32_t mission, int32_t difficulty, const StageMap& map, GhostRun& ghost) {
  // Emptied first, so a refusal leaves nothing of an earlier ghost; `frames` must therefore not
  // point into this ghost.
  ghost = GhostRun{};
  count = std::min(count, kReplayFrames);
  if (header.mission != mission || header.difficulty != difficulty || count <= 0) return false;
  // On the heap, as some 7 MB could exhaust a thread's stack.
  auto recording = std::make_unique<ReplayBuffer>();
  std::copy(frames, frames + count, recording->frames);
  TimeTargets(header, *recording, count, map, ghost);
  ghost.frames.assign(frames, frames + count);
  return true;
}

bool LoadGhostRun(const std::string& path, int32_t mission, int32_t difficulty,
                  const StageMap& map, GhostRun& ghost) {
  ghost = GhostRun{};
  auto recording = std::make_unique<ReplayBuffer>();
  ReplayHeader header;
  int32_t records = 0;
  if (!ReadReplayFile(path, header, *recording, nullptr, &records)) return false;
  // Passes the records really read, not the header's count, which a cut-off file may not reach.
  return MakeGhostRun(header, recording->frames, records, mission, difficulty, map, ghost);
}

// With 600 frames the clocks 0 to 599 give a frame and 600 gives null; an empty ghost gives null
// throughout. The pointer goes stale when the ghost is rebuilt.
const ReplayFrame* GhostFrameAt(const GhostRun& ghost, int32_t clock) {
  if (clock < 0 || clock >= static_cast<int32_t>(ghost.frames.size())) return nullptr;
  return &ghost.frames[static_cast<size_t>(clock)];
}

void ResetGhostSplit(GhostSplit& split, int32_t remainingTargets) {
  split = GhostSplit{};
  split.lastRemaining = remainingTargets;
}

// Counts as TimeTargets does, so `clock` must also be read after the step for equal runs to differ
// by 0. With ghost clocks 300 and 720, a second target destroyed at 660 shows -60. Past the
// ghost's last target the previous difference stays shown.
void UpdateGhostSplit(GhostSplit& split, const GhostRun& ghost, int32_t remainingTargets,
                      int32_t clock) {
  for (; split.lastRemaining > remainingTargets; --split.lastRemaining) {
    const size_t target = static_cast<size_t>(split.targetsPassed++);
    if (target < ghost.clockAtTarget.size()) {
      split.shown = 1;
      split.difference = clock - ghost.clockAtTarget[target];
    }
  }
  split.lastRemaining = remainingTargets;
}

// Counts 60 frames to the second and cuts the hundredths: -144 is 2 seconds and 24 frames, 24 *
// 100 / 60 = 40, so "-0:02.40". A tie prints with a minus.
std::string GhostDifferenceText(int32_t frames) {
  const int32_t magnitude = std::abs(frames);
  char text[32];
  std::snprintf(text, sizeof text, "%c%d:%02d.%02d", frames <= 0 ? '-' : '+', magnitude / 3600,
                magnitude / 60 % 60, magnitude % 60 * 100 / 60);
  return text;
}

}  // namespace dusk
