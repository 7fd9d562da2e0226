// What the game costs while the player does nothing: the title menu's main page and the pause
// menu over a mission, each run by the real scene on the real steady clock and frame pacer,
// drawn by the game's renderer into SDL's offscreen window, with the music playing through
// SDL's dummy audio driver (which runs the mixer in real time). After a warm-up (the title's
// intro, the music thread's first look at its request) the process's CPU time of all threads
// is read over a few seconds of wall time and reported as a share of one core; the main
// thread's own share tells the game loop from the renderer's, mixer's and decoder's threads.
// Other programs busy on the machine make the game miss frames (fps below 60), so the figures
// come with the load average and the CPU time of one drawn frame.
// Needs the built content; no display, no sound card, no input.

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/common/offscreen_sdl.h"
#include "game/frontend/title_menu.h"
#include "game/mission/mission_scene.h"
#include "game/mission/pause_menu.h"
#include "game/play/mission.h"
#include "game/render/textures.h"
#include "game/shell/backdrop.h"
#include "game/shell/startup.h"
#include "platform/sdl/window_render_device.h"
#include "tools/sim/sim_run.h"

namespace dusk {
namespace {

// The title's intro takes 163 frames (2.7 s) before the main page stands still.
constexpr double kTitleWarmUpSeconds = 3.5;
// The music thread looks at its request every 700 ms.
constexpr double kPauseWarmUpSeconds = 1.5;
constexpr double kMeasuredSeconds = 6.0;
// The pause menu opens over an ordinary frame of the first mission flown by the autopilot.
constexpr int kPausedMission = 1;
constexpr int kPausedFrame = 400;

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The readings at one moment: wall time, CPU time of the process and of the game's thread,
// frames presented so far.
struct Sample {
  double wall = 0, process = 0, mainThread = 0;
  std::int64_t drawn = 0;
};

// The game's window with a timer. Every event drain (once per drawn frame, on the game's
// thread) may take the first sample once the warm-up is over and the last one at the run's
// end; the window then reports a close request, as if the player had closed it, and the
// scene returns through its own quit path.
class TimedWindow final : public Window {
 public:
  TimedWindow(Window& real, const std::int64_t& drawn, double warmUp, double measured)
      : real_(real), drawn_(drawn), warmUp_(warmUp), measured_(measured) {}

  PixelSize DesktopSize() override { return real_.DesktopSize(); }
  bool Open(const std::string& title, PixelSize client, bool fullScreen) override {
    return real_.Open(title, client, fullScreen);
  }
  void Close() override { real_.Close(); }
  void SetFullScreen(bool fullScreen, PixelSize client) override {
    real_.SetFullScreen(fullScreen, client);
  }
  void PumpEvents() override {
    real_.PumpEvents();
    if (!armed_) return;
    const double now = Seconds(CLOCK_MONOTONIC);
    if (!measuring_ && now - start_ >= warmUp_) {
      first_ = Take();
      measuring_ = true;
    } else if (measuring_ && !done_ && now - first_.wall >= measured_) {
      last_ = Take();
      done_ = true;
    }
  }
  int TakeCloseRequests() override { return real_.TakeCloseRequests() + (done_ ? 1 : 0); }
  bool IsActive() override { return real_.IsActive(); }
  void ShowCursor(bool shown) override { real_.ShowCursor(shown); }
  void ShowMessage(MessageIcon icon, const std::string& caption,
                   const std::string& text) override {
    real_.ShowMessage(icon, caption, text);
  }

  // Starts the warm-up: the scene begins now.
  void Arm() {
    start_ = Seconds(CLOCK_MONOTONIC);
    armed_ = true;
  }
  bool done() const { return done_; }
  const Sample& first() const { return first_; }
  const Sample& last() const { return last_; }

 private:
  Sample Take() const {
    return Sample{Seconds(CLOCK_MONOTONIC), Seconds(CLOCK_PROCESS_CPUTIME_ID),
                  Seconds(CLOCK_THREAD_CPUTIME_ID), drawn_};
  }

  Window& real_;
  const std::int64_t& drawn_;
  double warmUp_, measured_;
  double start_ = 0;
  bool armed_ = false, measuring_ = false, done_ = false;
  Sample first_, last_;
};

enum class IdleScene { kTitle, kPause };

struct IdleSetup {
  IdleScene scene = IdleScene::kTitle;
  bool software = false;  // the reference device (SDL's software renderer) instead of OpenGL
  bool music = true;      // music and effects as the default records have them, or both off
};

// The pause menu as the mission scene opens it: the mission's state at a shipped frame, its
// preview picture and music.
bool PrepareMission(benchmark::State& state, GameState& game) {
  SimOptions options;
  options.mission = kPausedMission;
  options.pilot = true;
  std::string error;
  if (!CaptureMissionFrame(options, kPausedFrame, game.play, error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  game.currentMission = kPausedMission;
  game.play.input.windowWidth = static_cast<int32_t>(game.renderer.backBufferWidth);
  game.play.input.windowHeight = static_cast<int32_t>(game.renderer.backBufferHeight);
  LoadStageTexture(game.renderer, StagePreviewName(kPausedMission, ""));
  game.sound.Music().RequestMusic(MissionMusic(kPausedMission));
  return true;
}

// Starts the game as start-up does (records at their defaults, nothing written back), runs the
// scene until the timed window closes it and reports the samples.
void RunIdleScene(benchmark::State& state, IdleSetup setup) {
  const std::filesystem::path content = DUSK_CONTENT_GAME_DIR;
  if (!std::filesystem::exists(content / "data" / "gamedat.afl")) {
    state.SkipWithError("no built content in " DUSK_CONTENT_GAME_DIR);
    return;
  }
  const auto platform = StartOffscreenSdl(state);
  if (!platform) return;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(content);

  auto game = std::make_unique<GameState>();
  const bool title = setup.scene == IdleScene::kTitle;
  TimedWindow window(*platform->services().window, game->frameCounters.drawn,
                     title ? kTitleWarmUpSeconds : kPauseWarmUpSeconds, kMeasuredSeconds);
  PlatformServices services = platform->services();
  services.window = &window;
  // No records file: the defaults, as on a first start.
  const std::string records =
      (std::filesystem::temp_directory_path() / "dusk_idle_bench_no_records.dat").string();
  std::filesystem::remove(records);
  ConstructGameState(*game, services, records);
  game->records.renderDevice = setup.software ? 1 : 0;
  game->records.musicOn = setup.music ? 1 : 0;
  game->records.effectsOn = setup.music ? 1 : 0;

  for (auto _ : state) {
    if (!OpenGameWindow(*game) || !InitializeGame(*game)) {
      state.SkipWithError("the game could not start");
      break;
    }
    // As the sequencer starts: the music thread, then the scene.
    ResetDiagonalBackdrop(*game);
    game->sound.Music().RequestMusic("");
    game->musicThread.Start(game->sound.Music(), game->quitFlag, game->musicThreadEnded);
    if (title) {
      window.Arm();
      RunTitleMenu(*game, 1);
    } else if (PrepareMission(state, *game)) {
      window.Arm();
      RunPauseMenu(*game);
    }
    // The renderer really used: the OpenGL device falls back to the software one.
    state.SetLabel(static_cast<WindowRenderDevice*>(services.device)->BackendName());
    ReleaseGameDevices(*game);
    if (!window.done()) {
      state.SkipWithError("the scene ended before the measured time was over");
      break;
    }
    const Sample& first = window.first();
    const Sample& last = window.last();
    const double wall = last.wall - first.wall;
    state.SetIterationTime(wall);
    state.counters["cpu_pct"] = 100.0 * (last.process - first.process) / wall;
    state.counters["main_pct"] = 100.0 * (last.mainThread - first.mainThread) / wall;
    const auto frames = static_cast<double>(last.drawn - first.drawn);
    state.counters["fps"] = frames / wall;
    // What one drawn frame costs: on a busy machine frames are missed, which lowers cpu_pct.
    if (frames > 0)
      state.counters["cpu_ms_per_frame"] = 1000.0 * (last.process - first.process) / frames;
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) state.counters["load1"] = load[0];
  }
  window.Close();
  game.reset();
  std::filesystem::current_path(previous);
}

void BM_TitleIdle(benchmark::State& state) {
  RunIdleScene(state, {IdleScene::kTitle, state.range(0) != 0, state.range(1) != 0});
}
void BM_PauseIdle(benchmark::State& state) {
  RunIdleScene(state, {IdleScene::kPause, state.range(0) != 0, state.range(1) != 0});
}

// software 0: the OpenGL device the game uses; 1: the reference device. music 0 switches music
// and effects off, to tell the sound's share.
void IdleVariants(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"software", "music"})
      ->Args({0, 1})
      ->Args({1, 1})
      ->Args({0, 0})
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_TitleIdle)->Apply(IdleVariants);
BENCHMARK(BM_PauseIdle)->Apply(IdleVariants);

}  // namespace
}  // namespace dusk
