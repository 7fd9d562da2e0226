// The autopilot's cost per played frame (its decision only; the mission step is not timed) on
// shipped stages: a quiet early cave and the crowded last fortress. The campaign check's
// budget (26 stages in under five minutes on two cores) allows about 1 ms per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/pilot/pilot.h"
#include "game/play/mission.h"
#include "game/play/stage_loader.h"

namespace dusk {
namespace {

void BM_PilotDecision(benchmark::State& bench) {
  int32_t mission = static_cast<int32_t>(bench.range(0));
  auto map = std::make_unique<StageMap>();
  std::string error;
  if (!LoadStage(mission, "", ArchiveStageReader(std::string(DUSK_CONTENT_GAME_DIR) + "/data"),
                 *map, &error)) {
    bench.SkipWithError(("no stage: " + error).c_str());
    return;
  }
  auto state = std::make_unique<PlayState>();
  MissionSetup setup;
  setup.mission = mission;
  PilotPtr pilot = CreatePilot();
  auto start = [&] {
    StartMission(*state, setup, *map);
    ResetPilot(*pilot, *state);
    while (!GameplayStepRuns(*state)) StepMission(*state);
  };
  start();
  for (auto _ : bench) {
    const PilotCommand command = DecidePilot(*pilot, *state);
    bench.PauseTiming();
    ApplyPilotCommand(command, state->input);
    if (StepMission(*state) == MissionStep::kFinished || state->ship.ended ||
        state->completionShown)
      start();
    bench.ResumeTiming();
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_PilotDecision)->Arg(3)->Arg(26)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
}  // namespace dusk
