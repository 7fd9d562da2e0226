// Drawing a mission frame: the game side alone (every sprite call down to the device, through
// the recording device) and whole frames through the real renderer at 1024 x 768 (SDL's
// offscreen video driver: OpenGL on Mesa for the hardware device, the software renderer for the
// reference one). The frames are shipped missions flown by the autopilot, the same frames
// `dusksim --mission M --pilot --picture F` draws.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>

#include "bench/common/offscreen_sdl.h"
#include "game/mission/mission_picture.h"
#include "game/render/text_glow.h"
#include "platform/headless/recording_render_device.h"
#include "tools/sim/sim_picture.h"
#include "tools/sim/sim_run.h"

namespace dusk {
namespace {

struct ShippedFrame {
  int mission;
  int frame;
};
// An ordinary frame of the first mission, and the frame of all shipped missions with the most
// sprites (found by drawing every 20th frame of each mission flown by the autopilot).
constexpr ShippedFrame kOrdinary{1, 400};
constexpr ShippedFrame kBusiest{1, 340};
// The first mission's result table while it glows: the table after 14 glow passes.
constexpr ShippedFrame kResultGlow{1, 1760};
// The same table settled, while the bonuses are counted into the score (no glow).
constexpr ShippedFrame kResultTable{1, 1800};

// The game state of a shipped frame, ready to draw; null (with the reason set on the benchmark)
// when the built content is missing.
std::unique_ptr<GameState> LoadFrame(benchmark::State& state, ShippedFrame shipped) {
  if (chdir(DUSK_CONTENT_GAME_DIR) != 0) {
    state.SkipWithError("no built content in " DUSK_CONTENT_GAME_DIR);
    return nullptr;
  }
  auto game = std::make_unique<GameState>();
  PrepareDrawingGameState(*game);
  SimOptions options;
  options.mission = shipped.mission;
  options.pilot = true;
  std::string error;
  if (!CaptureMissionFrame(options, shipped.frame, game->play, error)) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  return game;
}

bool OpenDevice(benchmark::State& state, GameState& game, RenderDevice* device) {
  Renderer& renderer = game.renderer;
  renderer.device = device;
  renderer.backBufferWidth = 1024;
  renderer.backBufferHeight = 768;
  std::string error;
  if (!CreateDevice(renderer, game.records) ||
      !LoadMissionTextures(renderer, game.play, "", error)) {
    state.SkipWithError("no device or no pictures");
    return false;
  }
  return true;
}

void DrawPictureCpu(benchmark::State& state, ShippedFrame shipped) {
  auto game = LoadFrame(state, shipped);
  if (!game) return;
  RecordingRenderDevice device;
  if (!OpenDevice(state, *game, &device)) return;
  for (auto _ : state) DrawMissionPicture(*game);
  state.counters["quads"] = static_cast<double>(device.quadCount) / state.iterations();
}

// `freshGlowSheets` draws the font's glow sheets again for every frame (as the first glowing
// frame after a lost device would), instead of once for the run.
void DrawFrameReal(benchmark::State& state, ShippedFrame shipped, bool software,
                   bool freshGlowSheets = false) {
  auto game = LoadFrame(state, shipped);
  if (!game) return;
  const auto platform = StartOffscreenSdl(state);
  if (!platform) return;
  PlatformServices services = platform->services();
  services.window->Open("bench", {1024, 768}, false);
  game->records.renderDevice = software ? 1 : 0;
  if (!OpenDevice(state, *game, services.device)) return;
  std::uint32_t pixel = 0;
  for (auto _ : state) {
    if (freshGlowSheets) ReleaseGlowSheets(game->renderer);
    DrawMissionFrame(*game, true);
    // Reading one pixel waits until the frame is really drawn.
    services.device->ReadPixels(0, 0, 1, 1, &pixel);
    PresentFrame(game->renderer);
  }
  benchmark::DoNotOptimize(pixel);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  ReleaseAll(game->renderer);
}

void BM_MissionPictureCpuOrdinary(benchmark::State& state) { DrawPictureCpu(state, kOrdinary); }
void BM_MissionPictureCpuBusiest(benchmark::State& state) { DrawPictureCpu(state, kBusiest); }
void BM_MissionFrameOpenGlOrdinary(benchmark::State& state) {
  DrawFrameReal(state, kOrdinary, false);
}
void BM_MissionFrameOpenGlBusiest(benchmark::State& state) {
  DrawFrameReal(state, kBusiest, false);
}
void BM_MissionFrameOpenGlResultGlow(benchmark::State& state) {
  DrawFrameReal(state, kResultGlow, false);
}
void BM_MissionFrameOpenGlResultTable(benchmark::State& state) {
  DrawFrameReal(state, kResultTable, false);
}
void BM_MissionFrameOpenGlResultGlowFreshSheets(benchmark::State& state) {
  DrawFrameReal(state, kResultGlow, false, true);
}
void BM_MissionFrameSoftwareBusiest(benchmark::State& state) {
  DrawFrameReal(state, kBusiest, true);
}

BENCHMARK(BM_MissionPictureCpuOrdinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MissionPictureCpuBusiest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MissionFrameOpenGlOrdinary)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_MissionFrameOpenGlBusiest)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_MissionFrameOpenGlResultGlow)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_MissionFrameOpenGlResultTable)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_MissionFrameOpenGlResultGlowFreshSheets)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_MissionFrameSoftwareBusiest)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace dusk
