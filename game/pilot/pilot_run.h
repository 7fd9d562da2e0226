#pragma once
// One mission flown by the autopilot from start to result, headless: what the campaign check,
// the tests and the benchmark run. (dusksim has its own loop, which also records replays.)

#include <cstdint>

#include "game/pilot/pacing.h"
#include "game/pilot/skill.h"
#include "game/play/play_state.h"

namespace dusk {

enum class PilotOutcome { kCleared, kDestroyed, kTimeOut, kStuck };

struct PilotRunReport {
  PilotOutcome outcome = PilotOutcome::kStuck;
  int32_t clearFrames = 0;  // mission clock when the last target fell (cleared runs)
  int32_t parSeconds = 0;
  int32_t hitPoints = 0, maxHitPoints = 0;
  int32_t energy = 0;
  int32_t shots[kWeaponCount] = {};
  int32_t hits[kWeaponCount] = {};
  int32_t suppliesTaken = 0;
  int32_t remainingTargets = 0;
  int64_t framesRun = 0;  // mission frames simulated, banners and result screen included
  PacingMeter pacing;
};

// Plays the mission on `map` with the autopilot until it is cleared or failed, or until the
// mission clock passes `clockLimit` frames (reported as stuck, unless that is the game's own
// time limit). `state` is the caller's (1.2 MB: keep it on the heap).
PilotRunReport RunPilotMission(PlayState& state, const MissionSetup& setup, const StageMap& map,
                               int32_t clockLimit, PilotSkill skill = PilotSkill::kExpert,
                               uint32_t seed = 1);

const char* PilotOutcomeName(PilotOutcome outcome);

}  // namespace dusk
