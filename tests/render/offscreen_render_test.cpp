// Real drawing through SDL's offscreen video driver: the OpenGL renderer (Mesa) for the
// hardware device and the software renderer for the reference device, read back pixel by
// pixel.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "game/render/sprite.h"
#include "game/render/text.h"
#include "game/render/text_glow.h"
#include "game/shell/loading_screen.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_render_device.h"
#include "platform/picture_area.h"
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
    records = DefaultRecords();
    records.renderDevice = GetParam() ? 1 : 0;
    records.integerScale = integerScale;
    renderer.device = services.device;
    renderer.window = services.window;
    renderer.backBufferWidth = width;
    renderer.backBufferHeight = height;
    if (openGlRefused) SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 99);
    ASSERT_TRUE(CreateDevice(renderer, records));
    // Without our OpenGL device SDL's renderer draws: its OpenGL backend (which makes its
    // own context) or its software one.
    const char* expected = GetParam() ? "software" : "opengl";
    if (!openGlRefused) {
      ASSERT_STREQ(static_cast<WindowRenderDevice*>(services.device)->BackendName(), expected);
    }
  }
  void TearDown() override {
    if (!platform) return;
    ReleaseAll(renderer);
    renderer = Renderer{};
    SDL_GL_ResetAttributes();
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

  // Where the back buffer lies in the window: as the pointer mapping sees it (its corners
  // taken to window pixels and back), and where a frame of white really lands (unless the
  // window was resized: SDL's offscreen driver keeps its first drawing surface).
  void ExpectPictureAt(const SDL_Rect& picture, PixelSize window, bool resized = false) {
    const std::optional<PictureArea>& area =
        static_cast<SdlWindow*>(services.window)->pictureArea();
    ASSERT_TRUE(area.has_value());
    const auto width = static_cast<float>(renderer.backBufferWidth);
    const auto height = static_cast<float>(renderer.backBufferHeight);
    const PointF topLeft = BackBufferToWindow(*area, 0, 0);
    const PointF bottomRight = BackBufferToWindow(*area, width, height);
    EXPECT_NEAR(topLeft.x, picture.x, 1);
    EXPECT_NEAR(topLeft.y, picture.y, 1);
    EXPECT_NEAR(bottomRight.x, picture.x + picture.w, 1);
    EXPECT_NEAR(bottomRight.y, picture.y + picture.h, 1);
    const PointF first = WindowToBackBuffer(*area, static_cast<float>(picture.x),
                                            static_cast<float>(picture.y));
    EXPECT_NEAR(first.x, 0.0f, 1.0f);
    EXPECT_NEAR(first.y, 0.0f, 1.0f);
    const PointF last = WindowToBackBuffer(*area, static_cast<float>(picture.x + picture.w),
                                           static_cast<float>(picture.y + picture.h));
    EXPECT_NEAR(last.x, width, 1.0f);
    EXPECT_NEAR(last.y, height, 1.0f);

    if (resized) return;
    BeginFrame(renderer, true);
    constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
    const Vertex corners[4] = {{0, 0, kWhite, 0, 0}, {width, 0, kWhite, 1, 0},
                               {width, height, kWhite, 1, 1}, {0, height, kWhite, 0, 1}};
    services.device->DrawQuad(kNoTexture, corners);
    const Box lit = LitBox(Read(0, 0, window.width, window.height));
    // The reference rasteriser may leave the last row or column of a picture scaled by a
    // fraction unlit.
    EXPECT_NEAR(lit.left, picture.x, 1);
    EXPECT_NEAR(lit.top, picture.y, 1);
    EXPECT_NEAR(lit.right, picture.x + picture.w - 1, 1);
    EXPECT_NEAR(lit.bottom, picture.y + picture.h - 1, 1);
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
  RecordsFile records{};  // as Open made the device
  // Open asks for an OpenGL version that no driver has, so that no context can be made.
  bool openGlRefused = false;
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

// A quad of `argb` from texel (0, 0) to (32, 32) of a 256 x 256 texture, or plain.
void DrawTestQuad(RenderDevice& device, TextureHandle texture, float x, float y, float size,
                  std::uint32_t argb) {
  constexpr float kCell = 32.0f / 256.0f;
  const Vertex corners[4] = {{x, y, argb, 0, 0},
                             {x + size, y, argb, kCell, 0},
                             {x + size, y + size, argb, kCell, kCell},
                             {x, y + size, argb, 0, kCell}};
  device.DrawQuad(texture, corners);
}

// Untinted, tinted and plain translucent quads over a blue backdrop: the colours worked by
// hand, and the same pixels when the frame is drawn again (the hardware device once lost the
// tinted quads from the second frame on).
TEST_P(OffscreenRender, TranslucentQuadsBlendAsWorkedAndAgainTheSame) {
  Open(1024, 768);
  Install(kTexturePlayerShip, [](int x, int) { return x < 16 ? kKeyRgb : kNearKeyRgb; });
  const TextureHandle ship = renderer.named[kTexturePlayerShip].handle;
  RenderDevice& device = *services.device;
  // A picture of half-transparent red, drawn untinted.
  const TextureHandle halfRed =
      device.CreateTexture(Image{256, 256, std::vector<std::uint32_t>(256 * 256, 0x80FF0000u)});
  ASSERT_NE(halfRed, kNoTexture);
  auto drawFrame = [&] {
    BeginFrame(renderer, true);
    DrawTestQuad(device, kNoTexture, 0, 0, 1024, 0xFF0000FFu);  // blue backdrop
    DrawTestQuad(device, ship, 100, 100, 32, 0xFFFFFFFFu);      // untinted
    DrawTestQuad(device, ship, 200, 100, 32, 0x80FFFFFFu);      // half transparent
    DrawTestQuad(device, ship, 250, 100, 32, 0xFFFFFFFFu);      // untinted right after it
    DrawTestQuad(device, kNoTexture, 300, 100, 32, 0x40FFFFFFu);
    DrawTestQuad(device, halfRed, 400, 100, 32, 0xFFFFFFFFu);
    return Read(90, 90, 360, 50);
  };
  const Readback first = drawFrame();
  EXPECT_EQ(first.At(104, 110), 0x0000FFu);    // the key shows the backdrop
  EXPECT_EQ(first.At(124, 110), kNearKeyRgb);  // opaque texel
  EXPECT_EQ(first.At(204, 110), 0x0000FFu);
  // 0x1F3346 at 128/255 over 0x0000FF: 15.6, 25.6, 35.1 + 127.0.
  const std::uint32_t half = first.At(224, 110);
  EXPECT_NEAR(static_cast<int>(half >> 16), 16, 1);
  EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 26, 1);
  EXPECT_NEAR(static_cast<int>(half & 0xFF), 162, 1);
  EXPECT_EQ(first.At(274, 110), kNearKeyRgb);
  // White at 64/255 over blue: 64, 64, 255.
  const std::uint32_t light = first.At(310, 110);
  EXPECT_NEAR(static_cast<int>(light >> 16), 64, 1);
  EXPECT_NEAR(static_cast<int>((light >> 8) & 0xFF), 64, 1);
  EXPECT_EQ(light & 0xFF, 0xFFu);
  // Red at 128/255 over blue: 128, 0, 127.
  const std::uint32_t purple = first.At(410, 110);
  EXPECT_NEAR(static_cast<int>(purple >> 16), 128, 1);
  EXPECT_EQ((purple >> 8) & 0xFF, 0u);
  EXPECT_NEAR(static_cast<int>(purple & 0xFF), 127, 1);
  for (int again = 0; again < 2; ++again) EXPECT_EQ(drawFrame().pixels, first.pixels);
}

// Drawn scaled, a colour-keyed picture is filtered: a sample halfway between a clear texel and
// an opaque red one is half as opaque and, with straight alpha, half as red, so over blue it
// shows about 60 of red (123 if the colour were taken as premultiplied; the reference device
// samples the clear texel alone and shows blue).
TEST_P(OffscreenRender, FilteredColourKeyedPictureKeepsStraightAlpha) {
  Open(640, 480);
  const TextureHandle keyThenRed =
      services.device->CreateTexture(Image{2, 1, {0x00000000u, 0xFFFF0000u}});
  ASSERT_NE(keyThenRed, kNoTexture);
  BeginFrame(renderer, true);
  const Vertex blue[4] = {{0, 0, 0xFF0000FFu, 0, 0}, {640, 0, 0xFF0000FFu, 1, 0},
                          {640, 480, 0xFF0000FFu, 1, 1}, {0, 480, 0xFF0000FFu, 0, 1}};
  services.device->DrawQuad(kNoTexture, blue);
  constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
  const Vertex stretched[4] = {{100, 100, kWhite, 0, 0}, {164, 100, kWhite, 1, 0},
                               {164, 110, kWhite, 1, 1}, {100, 110, kWhite, 0, 1}};
  services.device->DrawQuad(keyThenRed, stretched);
  const std::uint32_t middle = Read(131, 105, 1, 1).At(131, 105);
  EXPECT_LE(static_cast<int>(middle >> 16), 90);
  EXPECT_GE(static_cast<int>(middle & 0xFF), 120);
}

// Many quads in a row, more than one draw call takes, keep their order: every quad is drawn,
// and of quads drawn one over another the last shows.
TEST_P(OffscreenRender, ManyQuadsAreAllDrawnInTheirOrder) {
  Open(1024, 768);
  Install(kTexturePlayerShip, [](int, int) { return kNearKeyRgb; });
  const TextureHandle ship = renderer.named[kTexturePlayerShip].handle;
  BeginFrame(renderer, true);
  for (int i = 0; i < 50; ++i)
    DrawTestQuad(*services.device, ship, 10.0f + 12.0f * static_cast<float>(i), 10, 8,
                 0xFFFFFFFFu);
  for (int i = 0; i < 49; ++i)
    DrawTestQuad(*services.device, i % 2 ? ship : kNoTexture, 10, 40, 8,
                 i % 2 ? 0xFFFFFFFFu : 0xFFFF0000u);
  const Readback r = Read(0, 0, 640, 60);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(r.At(14 + 12 * i, 14), kNearKeyRgb) << "quad " << i;
  EXPECT_EQ(r.At(14, 44), 0xFF0000u);  // the 49th is plain red
}

// Render targets keep their own orientation and size: what is drawn at a target's top is read
// at its top and shows at the top when the target is drawn; the back buffer gets its own
// place back afterwards; a target destroyed while bound sends drawing back to the back
// buffer; and a device made again counts a loss and draws into new targets.
TEST_P(OffscreenRender, RenderTargetsKeepTheirPixelsPlacesAndLosses) {
  Open(1024, 768);
  RenderDevice& device = *services.device;
  constexpr std::uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;
  BeginFrame(renderer, true);
  const TextureHandle target = device.CreateRenderTarget(64, 32);
  ASSERT_NE(target, kNoTexture);
  ASSERT_TRUE(device.SetRenderTarget(target));
  DrawTestQuad(device, kNoTexture, 0, 0, 8, kRed);     // top left
  DrawTestQuad(device, kNoTexture, 56, 24, 8, kGreen);  // bottom right
  const Readback inside = Read(0, 0, 64, 32);
  EXPECT_EQ(inside.At(2, 2), 0xFF0000u);
  EXPECT_EQ(inside.At(60, 28), 0x00FF00u);
  EXPECT_EQ(inside.At(30, 16), 0u);
  ASSERT_TRUE(device.SetRenderTarget(kNoTexture));
  // The target drawn untinted at (200, 300), and a plain quad far from it at (900, 700).
  const Vertex corners[4] = {{200, 300, 0xFFFFFFFFu, 0, 0}, {264, 300, 0xFFFFFFFFu, 1, 0},
                             {264, 332, 0xFFFFFFFFu, 1, 1}, {200, 332, 0xFFFFFFFFu, 0, 1}};
  device.DrawQuad(target, corners);
  DrawTestQuad(device, kNoTexture, 900, 700, 8, kBlue);
  const Readback shown = Read(0, 0, 1024, 768);
  EXPECT_EQ(shown.At(202, 302), 0xFF0000u);
  EXPECT_EQ(shown.At(260, 328), 0x00FF00u);
  EXPECT_EQ(shown.At(904, 704), 0x0000FFu);
  EXPECT_EQ(shown.At(4, 4), 0u);

  const TextureHandle doomed = device.CreateRenderTarget(16, 16);
  ASSERT_TRUE(device.SetRenderTarget(doomed));
  device.DestroyTexture(doomed);
  EXPECT_FALSE(device.SetRenderTarget(doomed));
  DrawTestQuad(device, kNoTexture, 600, 100, 8, kBlue);
  EXPECT_EQ(Read(604, 104, 1, 1).At(604, 104), 0x0000FFu);

  const unsigned losses = device.RenderTargetLosses();
  device.Release();
  EXPECT_GT(device.RenderTargetLosses(), losses);
  EXPECT_EQ(device.CreateRenderTarget(16, 16), kNoTexture);  // no device, no targets
  ASSERT_TRUE(CreateDevice(renderer, records));
  EXPECT_GT(device.RenderTargetLosses(), losses);
  const TextureHandle again = device.CreateRenderTarget(16, 16);
  ASSERT_TRUE(device.SetRenderTarget(again));
  DrawTestQuad(device, kNoTexture, 0, 0, 16, kGreen);
  EXPECT_EQ(Read(8, 8, 1, 1).At(8, 8), 0x00FF00u);
  ASSERT_TRUE(device.SetRenderTarget(kNoTexture));
  device.DrawQuad(again, corners);
  EXPECT_EQ(Read(204, 304, 1, 1).At(204, 304), 0x00FF00u);
}

// A picture wider than the device can hold (Mesa's software rasteriser: 16,384 texels) is
// refused, which the game reports, or drawn right; never drawn as a black box.
TEST_P(OffscreenRender, PictureTooLargeForTheDeviceIsRefusedOrDrawnRight) {
  Open(1024, 768);
  constexpr int kWidth = 16385;
  const TextureHandle wide = services.device->CreateTexture(
      Image{kWidth, 2, std::vector<std::uint32_t>(kWidth * 2, 0xFFFF0000u)});
  if (wide == kNoTexture) return;
  BeginFrame(renderer, true);
  const Vertex corners[4] = {{0, 0, 0xFFFFFFFFu, 0, 0}, {64, 0, 0xFFFFFFFFu, 1, 0},
                             {64, 8, 0xFFFFFFFFu, 1, 1}, {0, 8, 0xFFFFFFFFu, 0, 1}};
  services.device->DrawQuad(wide, corners);
  EXPECT_EQ(Read(32, 4, 1, 1).At(32, 4), 0xFF0000u);
}

// Where our OpenGL device cannot make its context, SDL's renderer (its OpenGL backend, which
// asks for a context of its own, else its software one) draws the window, letterboxed alike.
TEST_P(OffscreenRender, WithoutOurOpenGlContextSdlsRendererDrawsTheWindow) {
  openGlRefused = true;
  Open({1600, 1000}, 640, 480, kScaleWholeSteps);
  EXPECT_STRNE(static_cast<WindowRenderDevice*>(services.device)->BackendName(), "opengl");
  ExpectPictureAt({160, 20, 1280, 960}, {1600, 1000});
}

// Quads whose edges pass through pixel centres (half-pixel positions, as scaled sprites and
// gauges have) cover the same pixels on the back buffer and in a render target: the top row
// whose centre lies on the edge is drawn, the bottom one is not (worked by hand). Mesa's fast
// path for rectangles once drew one row more on the back buffer than in a target, so glow
// sheets and the pause menu's kept picture differed from the frame drawn directly.
TEST_P(OffscreenRender, HalfPixelEdgesCoverTheSameRowsOnTheBackBufferAndInTargets) {
  Open(1024, 768);
  Install(kTexturePlayerShip, [](int, int) { return kNearKeyRgb; });
  RenderDevice& device = *services.device;
  auto drawQuads = [&] {
    DrawTestQuad(device, renderer.named[kTexturePlayerShip].handle, 10.5f, 10.5f, 10,
                 0xFFFFFFFFu);
    DrawTestQuad(device, kNoTexture, 30.5f, 10.5f, 10, 0xFFFFFFFFu);
  };
  BeginFrame(renderer, true);
  drawQuads();
  const Readback direct = Read(0, 0, 64, 32);
  const TextureHandle target = device.CreateRenderTarget(64, 32);
  ASSERT_TRUE(device.SetRenderTarget(target));
  drawQuads();
  ASSERT_TRUE(device.SetRenderTarget(kNoTexture));
  BeginFrame(renderer, true);
  const Vertex corners[4] = {{0, 0, 0xFFFFFFFFu, 0, 0}, {64, 0, 0xFFFFFFFFu, 1, 0},
                             {64, 32, 0xFFFFFFFFu, 1, 1}, {0, 32, 0xFFFFFFFFu, 0, 1}};
  device.DrawQuad(target, corners);
  const Readback throughTarget = Read(0, 0, 64, 32);
  EXPECT_EQ(direct.pixels, throughTarget.pixels);
  // Each quad covers rows 10..19 and ten columns from its left edge's pixel on.
  for (const Readback* r : {&direct, &throughTarget}) {
    for (int left : {10, 30}) {
      SCOPED_TRACE(left);
      const int mid = left + 5;
      EXPECT_NE(r->At(mid, 10), 0u);
      EXPECT_NE(r->At(mid, 19), 0u);
      EXPECT_EQ(r->At(mid, 9), 0u);
      EXPECT_EQ(r->At(mid, 20), 0u);
      EXPECT_NE(r->At(left, 15), 0u);
      EXPECT_NE(r->At(left + 9, 15), 0u);
      EXPECT_EQ(r->At(left - 1, 15), 0u);
      EXPECT_EQ(r->At(left + 10, 15), 0u);
    }
  }
}

struct ScalingCase {
  const char* name;
  PixelSize window;
  int width, height;            // the back buffer
  std::int32_t integerScale;    // as stored in the records
  SDL_Rect picture;             // the back buffer's place in the window
};

TEST_P(OffscreenRender, FullScreenScalingFollowsTheRecordsAndThePointerFollowsThePicture) {
  const ScalingCase cases[] = {
      // 1,000 / 480 = 2.08: twice, centred, with bars on all four sides.
      {"whole steps", {1600, 1000}, 640, 480, kScaleWholeSteps, {160, 20, 1280, 960}},
      // 2.08 times, 1,333 wide and the full height: bars at the sides only.
      {"fill", {1600, 1000}, 640, 480, kScaleToFill, {133, 0, 1333, 1000}},
      {"unknown value fills", {1600, 1000}, 640, 480, 5, {133, 0, 1333, 1000}},
      // The window at the back buffer's size: the picture is the same either way.
      {"own size", {1024, 768}, 1024, 768, kScaleWholeSteps, {0, 0, 1024, 768}},
      // Smaller than the back buffer: whole steps would cut its edges off, so it is filled.
      {"smaller output", {800, 600}, 1024, 768, kScaleWholeSteps, {0, 0, 800, 600}},
  };
  for (const ScalingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.window, c.width, c.height, c.integerScale);
    ExpectPictureAt(c.picture, c.window);
    TearDown();
  }
}

// The window changes size under a running device (full screen on, a smaller display): the
// frame after the change is scaled for the new size.
TEST_P(OffscreenRender, WholeStepsFollowTheWindowSize) {
  Open({1024, 768}, 1024, 768, kScaleWholeSteps);
  ExpectPictureAt({0, 0, 1024, 768}, {1024, 768});
  SDL_SetWindowSize(WindowHandle(), 800, 600);
  services.window->PumpEvents();
  services.device->Present();
  ExpectPictureAt({0, 0, 800, 600}, {800, 600}, true);
  // 1,000 / 768 = 1.3: once, centred.
  SDL_SetWindowSize(WindowHandle(), 1600, 1000);
  services.window->PumpEvents();
  services.device->Present();
  ExpectPictureAt({288, 116, 1024, 768}, {1600, 1000}, true);
}

INSTANTIATE_TEST_SUITE_P(Devices, OffscreenRender, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reference" : "Hardware"; });

}  // namespace
}  // namespace dusk
