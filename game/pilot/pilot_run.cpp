/*
 * Flies one mission in a single loop: each pass puts the pilot's command into the input, steps the
 * mission and tallies pacing, and the state left at the end becomes the report. StartMission has
 * to come before ResetPilot, which learns the stage from the started state. The loop ends when the
 * mission reports itself finished or when an undecided mission outlasts the clock limit.
 */
#include "game/pilot/pilot_run.h"

#include "game/pilot/pilot.h"
#include "game/play/mission.h"
#include "game/play/sound_requests.h"

namespace dusk {

namespace {

// Counts the supplies picked up by their sound.
struct SupplyCounter final : SoundRequests {
  int32_t pickups = 0;
  void Play(SoundEffectId id, int) override {
    if (id == kSoundItemPickup) ++pickups;
  }
};

}  // namespace

PilotRunReport RunPilotMission(PlayState& state, const MissionSetup& setup, const StageMap& map,
                               int32_t clockLimit, PilotSkill skill, uint32_t seed) {
  SupplyCounter supplies;
  SoundRequests* const previousSounds = state.sounds;
  // The counter lives in this function's stack frame, so the caller's own pointer has to be back
  // in place before returning.
  state.sounds = &supplies;
  state.replayMode = kReplayRecording;
  StartMission(state, setup, map);
  PilotPtr pilot = CreatePilot(skill, seed);
  ResetPilot(*pilot, state);
  PilotRunReport report;
  bool finished = false;
  while (!finished) {
    PlayInput& input = state.input;
    // The input persists between frames. Once the ship has ended no command is applied, and
    // without this reset the last buttons would stay held.
    input.fire1 = input.fire2 = 0;
    if (!state.ship.ended) ApplyPilotCommand(DecidePilot(*pilot, state), input);
    // Comes after the pilot's command so that it wins: a result waiting for a press gets one and
    // the mission can reach kFinished.
    if (ResultWaitsForPress(state.result)) input.fire1 = 1;
    finished = StepMission(state) == MissionStep::kFinished;
    state.requests = MissionRequests{};
    ++report.framesRun;
    CountPacingFrame(report.pacing, state);
    // Zero doubles as "not yet cleared", so the clock is taken once, at the first frame with
    // completionShown set, and later banner frames don't move it.
    if (report.clearFrames == 0 && state.completionShown) report.clearFrames = state.missionClock;
    // The limit binds only while the mission is undecided; after completion or the ship's end the
    // loop runs on through the banner and result. With a limit of 3600, clock 3600 continues and
    // 3601 stops.
    if (!finished && !state.completionShown && !state.ship.ended && state.missionClock > clockLimit)
      break;
  }
  // Completion is tested first, so a run counts as cleared even if the ship has ended as well.
  if (state.completionShown)
    report.outcome = PilotOutcome::kCleared;
  else if (state.ship.ended)
    report.outcome = state.missionClock >= kMissionTimeLimit ? PilotOutcome::kTimeOut
                                                              : PilotOutcome::kDestroyed;
  else
    report.outcome = PilotOutcome::kStuck;
  report.parSeconds = state.parSeconds;
  report.hitPoints = state.ship.hitPoints;
  report.maxHitPoints = state.ship.maxHitPoints;
  report.energy = state.ship.energy;
  for (int w = 0; w < kWeaponCount; ++w) {
    report.shots[w] = state.ship.shotsFired[w];
    report.hits[w] = state.ship.hits[w];
  }
  report.suppliesTaken = supplies.pickups;
  report.remainingTargets = state.remainingTargets;
  state.sounds = previousSounds;
  return report;
}

const char* PilotOutcomeName(PilotOutcome outcome) {
  switch (outcome) {
    case PilotOutcome::kCleared: return "cleared";
    case PilotOutcome::kDestroyed: return "destroyed";
    case PilotOutcome::kTimeOut: return "time out";
    case PilotOutcome::kStuck: return "stuck";
  }
  return "?";
}

}  // namespace dusk
