#pragma once
// The game's real SDL backend for benchmarks, with no display and no sound card: SDL's
// offscreen video driver (the game's OpenGL renderer runs on Mesa, the reference device on
// SDL's software renderer) and the dummy audio driver, which still runs the mixer in real time.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/sdl_platform.h"

namespace dusk {

// The started backend; null, with the reason set on the benchmark, when SDL cannot start.
// Drivers already chosen in the environment are kept.
inline std::unique_ptr<SdlPlatform> StartOffscreenSdl(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto platform = std::make_unique<SdlPlatform>();
  if (!platform->ok()) {
    state.SkipWithError("SDL could not start");
    return nullptr;
  }
  return platform;
}

}  // namespace dusk
