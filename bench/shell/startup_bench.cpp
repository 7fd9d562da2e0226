// Start-up to the first frame of the opening on the headless backend: the records, the
// window, the device, texture group 0, the loader thread with group 1 and the sound effects,
// and the upload. The virtual clock makes every wait return at once, so this is the work.
// Uses the built content when it is there, else small generated pictures.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "game/shell/startup.h"
#include "platform/headless/headless_platform.h"
#include "tests/render/bitmap_fixture.h"

namespace dusk {
namespace {

constexpr int kTexturesInOpening = 10;

std::filesystem::path PrepareFolder() {
  const std::filesystem::path content = DUSK_CONTENT_GAME_DIR;
  if (std::filesystem::exists(content / "data" / "gamedat.afl")) return content;
  const auto root = std::filesystem::temp_directory_path() /
                    ("dusk_startup_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "data");
  const auto checker = [](int x, int y) -> std::uint32_t {
    return ((x / 4 + y / 4) % 2) ? 0xFFFFFFu : 0x1F3345u;
  };
  for (const char* name : {"font32.bmp", "font16.bmp", "自機.bmp", "BAR.bmp", "enemy&item.bmp"})
    testing::WriteBitmap24(root / "data" / name, 256, 256, checker);
  for (const char* name : {"MAPCHIP.bmp", "title0.bmp", "title1.bmp", "tiltemoji.bmp", "logo.bmp"})
    testing::WriteBitmap24(root / "data" / name, 512, 512, checker);
  return root;
}

void BM_StartUpToFirstOpeningFrame(benchmark::State& state) {
  const auto previous = std::filesystem::current_path();
  const auto folder = PrepareFolder();
  std::filesystem::current_path(folder);
  setenv("XDG_RUNTIME_DIR", std::filesystem::temp_directory_path().c_str(), 1);
  const std::string records = (std::filesystem::temp_directory_path() / "dusk_bench_common.dat").string();

  for (auto _ : state) {
    HeadlessPlatform platform;
    platform.window.desktop = {1920, 1080};
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    Clock::time_point firstOpeningFrame{};
    int presentsAtOpening = -1;
    // The run is closed as soon as the opening has drawn its first frame.
    platform.window.onPump = [&](int) {
      if (presentsAtOpening < 0 && platform.device.liveTextures() >= kTexturesInOpening)
        presentsAtOpening = platform.device.presents;
      if (presentsAtOpening >= 0 && platform.device.presents > presentsAtOpening &&
          firstOpeningFrame == Clock::time_point{}) {
        firstOpeningFrame = Clock::now();
        platform.window.closeRequests = 1;
      }
    };
    GameRunOptions options;
    options.recordsPath = records;
    RunGame(platform.services(), options);
    if (firstOpeningFrame == Clock::time_point{}) {
      state.SkipWithError("the opening was not reached");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(firstOpeningFrame - start).count());
  }
  std::filesystem::current_path(previous);
  std::filesystem::remove(records);
}

BENCHMARK(BM_StartUpToFirstOpeningFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dusk
