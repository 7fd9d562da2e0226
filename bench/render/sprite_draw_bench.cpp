// One drawn frame of 2,000 sprites at 1024 x 768 through the real renderer (SDL's offscreen
// video driver): OpenGL for the hardware device, the software renderer for the reference one.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/common/offscreen_sdl.h"
#include "game/render/sprite.h"
#include "shared/records/records_file.h"

namespace dusk {
namespace {

// Times whole frames of sprites, from BeginFrame through the pixel read-back to PresentFrame, in
// an offscreen window. The window is opened first, then the device is created on it, and only then
// can the sprite sheet become a texture. Both benchmarks run the same code and differ only in the
// renderDevice record, which must be set before CreateDevice reads it.
constexpr int kSprites = 2000;

void DrawSpriteFrame(benchmark::State& state, bool software) {
  const auto platform = StartOffscreenSdl(state);
  if (!platform) return;
  PlatformServices services = platform->services();
  services.window->Open("bench", {1024, 768}, false);
  Renderer renderer;
  renderer.device = services.device;
  renderer.backBufferWidth = 1024;
  renderer.backBufferHeight = 768;
  RecordsFile records = DefaultRecords();
  records.renderDevice = software ? 1 : 0;
  if (!CreateDevice(renderer, records)) {
    state.SkipWithError("no device");
    return;
  }
  Image sheet{256, 256, std::vector<std::uint32_t>(256 * 256)};
  // Gives a checkerboard of 4 x 4 pixel squares, since 1024 is four rows of 256: pixel 0 is zero,
  // pixel 4 coloured, and pixel 1024 (256 + 1 = 257, odd) coloured again.
  for (std::size_t i = 0; i < sheet.pixels.size(); ++i)
    sheet.pixels[i] = (i / 4 + i / 1024) % 2 ? 0xFFC08040u : 0u;
  renderer.named[kTextureEnemies].handle = services.device->CreateTexture(sheet);

  std::uint32_t pixel = 0;
  for (auto _ : state) {
    BeginFrame(renderer, true);
    for (int i = 0; i < kSprites; ++i) {
      // The steps 37 and 91 share no factor with 1024 and 768, so no two of the 2,000 sprites land
      // on the same point. The source cells walk an 8 x 8 grid of 32-pixel cells: sprite 13 uses
      // (160, 32).
      const float x = static_cast<float>((i * 37) % 1024);
      const float y = static_cast<float>((i * 91) % 768);
      DrawEnemySprite(renderer, x, y, (i % 8) * 32, (i / 8 % 8) * 32, static_cast<float>(i % 360),
                      i % 3 == 0, 200, 16);
    }
    EndFrame(renderer);
    // Reading one pixel waits until the frame is really drawn.
    services.device->ReadPixels(0, 0, 1, 1, &pixel);
    PresentFrame(renderer);
  }
  benchmark::DoNotOptimize(pixel);
  // Counts sprites, not frames, so the reported rate is sprites per second.
  state.SetItemsProcessed(state.iterations() * kSprites);
  // Must run while platform, which provides the device, is still alive; it is destroyed on return.
  ReleaseAll(renderer);
}

void BM_TwoThousandSpritesHardware(benchmark::State& state) { DrawSpriteFrame(state, false); }
void BM_TwoThousandSpritesReference(benchmark::State& state) { DrawSpriteFrame(state, true); }

BENCHMARK(BM_TwoThousandSpritesHardware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoThousandSpritesReference)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dusk
