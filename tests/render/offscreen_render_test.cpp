// Real drawing through SDL's offscreen video driver: the OpenGL renderer (Mesa) for the
// hardware device and the software renderer for the reference device, read back pixel by
// pixel.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/render/sprite.h"
#include "game/render/text.h"
#include "game/render/text_glow.h"
#include "game/shell/loading_screen.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "shared/records/records_file.h"

namespace dusk {
namespace {

constexpr std::uint32_t kKeyRgb = 0x1F3345;
constexpr std::uint32_t kNearKeyRgb = 0x1F3346;

struct Readback {
  int x, y, width, height;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int px, int py) const {
    return pixels[static_cast<std::size_t>(py - y) * width + (px - x)] & 0xFFFFFF;
  }
};

// Bounds of the pixels that are not black, or width 0 when there are none.
struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;
};

class OffscreenRender : public ::testing::TestWithParam<bool> {
 protected:
  void Open(int width, int height) { Open({width, height}, width, height, kScaleToFill); }
  // A window of `window` pixels showing a back buffer of its own size, scaled as asked.
  void Open(PixelSize window, int width, int height, std::int32_t integerScale) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform = std::make_unique<SdlPlatform>();
    ASSERT_TRUE(platform->ok());
    services = platform->services();
    ASSERT_TRUE(services.window->Open("render test", window, false));
    RecordsFile records = DefaultRecords();
    records.renderDevice = GetParam() ? 1 : 0;
    records.integerScale = integerScale;
    renderer.device = services.device;
    renderer.window = services.window;
    renderer.backBufferWidth = width;
    renderer.backBufferHeight = height;
    ASSERT_TRUE(CreateDevice(renderer, records));
    const char* expected = GetParam() ? "software" : "opengl";
    ASSERT_STREQ(static_cast<SdlRenderDevice*>(services.device)->BackendName(), expected);
  }
  void TearDown() override {
    if (!platform) return;
    ReleaseAll(renderer);
    renderer = Renderer{};
    platform.reset();
  }

  void Install(NamedTexture slot, const std::function<std::uint32_t(int, int)>& rgbAt) {
    Image image{256, 256, std::vector<std::uint32_t>(256 * 256)};
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const std::uint32_t rgb = rgbAt(x, y);
        image.pixels[y * 256 + x] = rgb == kKeyRgb ? 0u : (0xFF000000u | rgb);
      }
    renderer.named[slot].handle = services.device->CreateTexture(image);
    renderer.named[slot].image = image;
    ASSERT_NE(renderer.named[slot].handle, kNoTexture);
  }

  Readback Read(int x, int y, int width, int height) {
    Readback r{x, y, width, height, std::vector<std::uint32_t>(width * height)};
    EXPECT_TRUE(services.device->ReadPixels(x, y, width, height, r.pixels.data()));
    return r;
  }

  SDL_Window* WindowHandle() const { return static_cast<SdlWindow*>(services.window)->handle(); }
  SDL_Renderer* SdlRenderer() const { return SDL_GetRenderer(WindowHandle()); }

  // Where the back buffer lies in the window, as the pointer mapping sees it: its corners
  // taken to window pixels, and the window's pixels at those corners taken back.
  void ExpectPictureAt(const SDL_Rect& picture) {
    int left = 0, top = 0, right = 0, bottom = 0;
    SDL_RenderLogicalToWindow(SdlRenderer(), 0, 0, &left, &top);
    SDL_RenderLogicalToWindow(SdlRenderer(), static_cast<float>(renderer.backBufferWidth),
                              static_cast<float>(renderer.backBufferHeight), &right, &bottom);
    EXPECT_NEAR(left, picture.x, 1);
    EXPECT_NEAR(top, picture.y, 1);
    EXPECT_NEAR(right, picture.x + picture.w, 1);
    EXPECT_NEAR(bottom, picture.y + picture.h, 1);
    float x = -1, y = -1;
    SDL_RenderWindowToLogical(SdlRenderer(), picture.x, picture.y, &x, &y);
    EXPECT_NEAR(x, 0.0f, 1.0f);
    EXPECT_NEAR(y, 0.0f, 1.0f);
    SDL_RenderWindowToLogical(SdlRenderer(), picture.x + picture.w, picture.y + picture.h, &x, &y);
    EXPECT_NEAR(x, static_cast<float>(renderer.backBufferWidth), 1.0f);
    EXPECT_NEAR(y, static_cast<float>(renderer.backBufferHeight), 1.0f);
  }

  static Box LitBox(const Readback& r) {
    Box box{r.x + r.width, r.y + r.height, -1, -1};
    for (int py = r.y; py < r.y + r.height; ++py)
      for (int px = r.x; px < r.x + r.width; ++px)
        if (r.At(px, py) != 0) {
          box.left = std::min(box.left, px);
          box.top = std::min(box.top, py);
          box.right = std::max(box.right, px);
          box.bottom = std::max(box.bottom, py);
        }
    return box;
  }

  std::unique_ptr<SdlPlatform> platform;
  PlatformServices services;
  Renderer renderer;
};

TEST_P(OffscreenRender, ColourKeyIsTransparentAndItsNeighbourOpaque) {
  Open(1024, 768);
  // Cell (0, 0): left half the key colour, right half one blue step away from it.
  Install(kTexturePlayerShip, [](int x, int) { return x < 16 ? kKeyRgb : kNearKeyRgb; });
  BeginFrame(renderer, true);
  DrawShipSprite(renderer, 100, 100, 0, 0, 0, 0, 255, 16);
  const Readback r = Read(80, 80, 40, 40);
  EXPECT_EQ(r.At(88, 100), 0u);          // black background shows through
  EXPECT_EQ(r.At(108, 100), kNearKeyRgb);
  EXPECT_EQ(r.At(84, 84), 0u);
  EXPECT_EQ(r.At(115, 115), kNearKeyRgb);
}

struct PlacementCase {
  int width, height;
  Box expected;
};

TEST_P(OffscreenRender, SpriteLandsWhereTheScaleSays) {
  const PlacementCase cases[] = {
      {1024, 768, {84, 84, 115, 115}},
      // 65.6 to 91.4 after scaling by 800 / 1024: the pixels whose centres lie inside.
      {800, 600, {66, 66, 90, 90}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.width);
    Open(c.width, c.height);
    Install(kTexturePlayerShip, [](int, int) { return 0xFFFFFFu; });
    BeginFrame(renderer, true);
    DrawShipSprite(renderer, 100, 100, 0, 32, 0, 0, 255, 16);
    const Box box = LitBox(Read(40, 40, 100, 100));
    EXPECT_NEAR(box.left, c.expected.left, 1);
    EXPECT_NEAR(box.top, c.expected.top, 1);
    EXPECT_NEAR(box.right, c.expected.right, 1);
    EXPECT_NEAR(box.bottom, c.expected.bottom, 1);
    TearDown();
  }
}

TEST_P(OffscreenRender, LaterDrawsCoverEarlierOnesAcrossTextures) {
  Open(1024, 768);
  Install(kTexturePlayerShip, [](int, int) { return 0xFFFFFFu; });
  BeginFrame(renderer, true);
  DrawShipSprite(renderer, 100, 100, 0, 0, 0, 0, 255, 16);                  // 84..115 white
  DrawSprite(renderer, 88, 88, 0, 0, 8, 8, kSpriteBlack, 255, 0, 0, 0, 0);  // 88..103 black
  DrawShipSprite(renderer, 100, 100, 0, 0, 0, 0, 255, 2);                   // 98..101 white
  const Readback r = Read(80, 80, 40, 40);
  EXPECT_EQ(r.At(86, 86), 0xFFFFFFu);
  EXPECT_EQ(r.At(92, 92), 0u);
  EXPECT_EQ(r.At(99, 99), 0xFFFFFFu);
  EXPECT_EQ(r.At(110, 110), 0xFFFFFFu);
}

TEST_P(OffscreenRender, NowLoadingIsDrawnAtTheBottomRight) {
  Open(1024, 768);
  // A font sheet whose every cell is solid white: each glyph is a filled square.
  Install(kTextureLargeFont, [](int, int) { return 0xFFFFFFu; });
  BeginFrame(renderer, true);
  DrawTextLarge(renderer, "now loading", 0, kNowLoadingX, kNowLoadingY, 2,
                NowLoadingAlpha(31, 0), -1.0f);
  const Box box = LitBox(Read(0, 600, 1024, 168));
  EXPECT_EQ(box.left, 640);
  EXPECT_EQ(box.top, 718);
  EXPECT_EQ(box.right, 640 + 11 * 32 + 8 - 1);  // eleven glyphs and the shadow's offset
  EXPECT_EQ(box.bottom, 718 + 32 + 8 - 1);
  const Readback r = Read(640, 718, 8, 8);
  EXPECT_EQ(r.At(642, 720), 0xFFFFFFu);  // drawn twice over itself at full brightness
}

TEST_P(OffscreenRender, GlowSheetsGiveTheSamePixelsAsDrawingEveryPass) {
  Open(1024, 768);
  // Glyph texels of many colours, channels from 0 to 255, with clear texels among them.
  Install(kTextureLargeFont, [](int x, int y) {
    if ((x + 2 * y) % 7 == 0) return kKeyRgb;
    return static_cast<std::uint32_t>(((x * 37 + y * 11) % 256) << 16 |
                                      ((x * 5 + y * 3) % 256) << 8 | ((x ^ y) & 0xFF));
  });
  auto draw = [&](int passes) {
    BeginFrame(renderer, true);
    // Stripes of colour under the text: the glow must not depend on what lies below.
    for (int i = 0; i < 12; ++i) {
      renderer.drawColor = static_cast<int>(0x123456u * (i + 1) & 0xFFFFFFu);
      DrawSprite(renderer, 64.0f + 32 * i, 64, 0, 0, 32, 192, kSpriteWhite, 255, 0, 0, 0, 0);
    }
    DrawGlowingTextLarge(renderer, "ab 09.x", 0, 96, 100, passes);  // a space and a dot
    DrawGlowingTextLarge(renderer, "mA09A\nq", 0, 80, 160, passes);  // both digit sets
    EndFrame(renderer);
    return Read(64, 64, 384, 192);
  };
  const Readback onePass = draw(1);
  for (int passes : {1, 6, 21}) {
    SCOPED_TRACE(passes);
    renderer.glowSheets.unavailable = false;
    const Readback fromSheets = draw(passes);
    EXPECT_EQ(renderer.glowSheets.built, passes);
    renderer.glowSheets.unavailable = true;  // every pass drawn
    const Readback passByPass = draw(passes);
    int differing = 0;
    for (std::size_t i = 0; i < fromSheets.pixels.size(); ++i)
      differing += (fromSheets.pixels[i] & 0xFFFFFF) != (passByPass.pixels[i] & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
    // The hardware device's glow brightens visibly (the reference device's additive mode
    // weighs the source by its alpha of 1, so it hardly shows there).
    if (!GetParam() && passes == 21) {
      EXPECT_NE(fromSheets.pixels, onePass.pixels);
    }
  }
}

struct ScalingCase {
  const char* name;
  PixelSize window;
  int width, height;            // the back buffer
  std::int32_t integerScale;    // as stored in the records
  bool wholeSteps;              // what the renderer must do
  SDL_Rect picture;             // the back buffer's place in the window
};

TEST_P(OffscreenRender, FullScreenScalingFollowsTheRecordsAndThePointerFollowsThePicture) {
  const ScalingCase cases[] = {
      // 1,000 / 480 = 2.08: twice, centred, with bars on all four sides.
      {"whole steps", {1600, 1000}, 640, 480, kScaleWholeSteps, true, {160, 20, 1280, 960}},
      // 2.08 times, 1,333 wide and the full height: bars at the sides only.
      {"fill", {1600, 1000}, 640, 480, kScaleToFill, false, {133, 0, 1333, 1000}},
      {"unknown value fills", {1600, 1000}, 640, 480, 5, false, {133, 0, 1333, 1000}},
      // The window at the back buffer's size: the picture is the same either way.
      {"own size", {1024, 768}, 1024, 768, kScaleWholeSteps, true, {0, 0, 1024, 768}},
      // Smaller than the back buffer: whole steps would cut its edges off, so it is filled.
      {"smaller output", {800, 600}, 1024, 768, kScaleWholeSteps, false, {0, 0, 800, 600}},
  };
  for (const ScalingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.window, c.width, c.height, c.integerScale);
    EXPECT_EQ(SDL_RenderGetIntegerScale(SdlRenderer()), c.wholeSteps ? SDL_TRUE : SDL_FALSE);
    ExpectPictureAt(c.picture);
    TearDown();
  }
}

// The window changes size under a running device (full screen on, a smaller display): the
// frame after the change is scaled for the new size.
TEST_P(OffscreenRender, WholeStepsFollowTheWindowSize) {
  Open({1024, 768}, 1024, 768, kScaleWholeSteps);
  ASSERT_EQ(SDL_RenderGetIntegerScale(SdlRenderer()), SDL_TRUE);
  SDL_SetWindowSize(WindowHandle(), 800, 600);
  services.window->PumpEvents();
  services.device->Present();
  EXPECT_EQ(SDL_RenderGetIntegerScale(SdlRenderer()), SDL_FALSE);
  ExpectPictureAt({0, 0, 800, 600});
  // 1,000 / 768 = 1.3: once, centred.
  SDL_SetWindowSize(WindowHandle(), 1600, 1000);
  services.window->PumpEvents();
  services.device->Present();
  EXPECT_EQ(SDL_RenderGetIntegerScale(SdlRenderer()), SDL_TRUE);
  ExpectPictureAt({288, 116, 1024, 768});
}

INSTANTIATE_TEST_SUITE_P(Devices, OffscreenRender, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reference" : "Hardware"; });

}  // namespace
}  // namespace dusk
