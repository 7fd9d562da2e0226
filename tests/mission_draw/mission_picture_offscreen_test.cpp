// A shipped mission frame drawn by the real renderer (SDL's offscreen video driver, OpenGL on
// Mesa) matches `dusksim --picture` of the same frame (SDL's software renderer) within a small
// tolerance: both draw what the simulation computed, through the same drawing code. Glowing
// frames drawn from the glow sheets match the same frames drawn pass by pass, and the pause
// menu over its kept picture matches it drawn over the whole mission picture, pixel for pixel.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/mission/mission_picture.h"
#include "game/mission/pause_menu.h"
#include "game/render/textures.h"
#include "game/render/text_glow.h"
#include "platform/sdl/sdl_platform.h"
#include "tools/sim/sim_picture.h"
#include "tools/sim/sim_run.h"

namespace dusk {
namespace {

// The window, the back buffer and the buffer read back all take this size, and the first test
// stops if the PNG has another, so one pair of x and y addresses the same pixel in both pictures.
constexpr int kWidth = 1024, kHeight = 768;
// Both the dusksim command line and Capture use these numbers, so the two pictures show the same
// moment of the same piloted run.
constexpr int kMission = 1, kFrame = 400;

// Shifts 0, 8 and 16 pick blue, green and red. For example, Channel(0x00123456, 8) is 0x34, or 52.
// The result is signed so that two channels can be subtracted without wrapping.
int Channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// The OpenGL device on SDL's offscreen video driver with the mission's pictures loaded, and
// the game state of a shipped frame.
class OpenGlMission {
 public:
  // The ASSERT macros only return from this function, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void Open(bool software = false) {
    // SDL reads these variables when it picks its drivers, so they are set before the platform is
    // created. The final 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform_ = std::make_unique<SdlPlatform>();
    ASSERT_TRUE(platform_->ok());
    services_ = platform_->services();
    ASSERT_TRUE(services_.window->Open("mission picture test", {kWidth, kHeight}, false));
    PrepareDrawingGameState(*game);
    // Set before CreateDevice, which is handed these records: 1 asks for the software renderer, 0
    // for OpenGL.
    game->records.renderDevice = software ? 1 : 0;
    Renderer& renderer = game->renderer;
    renderer.device = services_.device;
    renderer.backBufferWidth = kWidth;
    renderer.backBufferHeight = kHeight;
    ASSERT_TRUE(CreateDevice(renderer, game->records));
    std::string error;
    // The loader is given the play state, which the tests fill through Capture before they call
    // Open.
    ASSERT_TRUE(LoadMissionTextures(renderer, game->play, "", error)) << error;
  }
  // The body runs before the members are destroyed, so the renderer's resources go while the
  // platform still exists. The platform is null if Open was never reached, and then there is
  // nothing to release.
  ~OpenGlMission() {
    if (platform_) ReleaseAll(game->renderer);
  }
  // Fills only the play state and needs no open device, so it can run before Open and again later
  // for another frame. The pilot flag corresponds to --pilot on the dusksim command line.
  void Capture(int frame) {
    SimOptions options;
    options.mission = kMission;
    options.pilot = true;
    std::string error;
    ASSERT_TRUE(CaptureMissionFrame(options, frame, game->play, error)) << error;
  }
  std::vector<std::uint32_t> Draw() {
    DrawMissionFrame(*game, true);
    return Read();
  }
  std::vector<std::uint32_t> Read() {
    std::vector<std::uint32_t> drawn(kWidth * kHeight);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failed read the buffer is still returned, with the test already marked as failed.
    EXPECT_TRUE(services_.device->ReadPixels(0, 0, kWidth, kHeight, drawn.data()));
    return drawn;
  }

  std::unique_ptr<GameState> game = std::make_unique<GameState>();

 private:
  std::unique_ptr<SdlPlatform> platform_;
  PlatformServices services_;
};

// False makes the tests skip instead of fail. The change of working directory lasts for the whole
// process, so it also holds for tests that run later.
bool EnterContent() {
  const std::filesystem::path content = DUSK_CONTENT_GAME_DIR;
  if (!std::filesystem::exists(content / "data" / "gamedat.afl")) return false;
  return chdir(content.c_str()) == 0;
}

TEST(MissionPictureOffscreen, OpenGlFrameMatchesDusksimPicture) {
  if (!EnterContent()) GTEST_SKIP() << "no built content in " << DUSK_CONTENT_GAME_DIR;
  // The process id keeps test processes running at the same time from overwriting each other's
  // picture.
  const std::string png = (std::filesystem::temp_directory_path() /
                           ("mission_picture_" + std::to_string(getpid()) + ".png"))
                              .string();
  const std::string command = std::string(DUSK_BINARY_DIR) + "/game/dusksim --mission " +
                              std::to_string(kMission) + " --pilot --picture " +
                              std::to_string(kFrame) + " " + png + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  OpenGlMission mission;
  ASSERT_NO_FATAL_FAILURE(mission.Capture(kFrame));
  ASSERT_NO_FATAL_FAILURE(mission.Open());
  const std::vector<std::uint32_t> drawn = mission.Draw();

  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // Gives each pixel the 32-bit ARGB layout that Channel's shifts expect, whatever format the PNG
  // was loaded in.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(png);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->w, kWidth);
  ASSERT_EQ(picture->h, kHeight);

  // The two rasterisers round sprite edges at fractional positions differently (the camera
  // lies between pixels): a pixel matches when one of its neighbours in the other picture is
  // close in colour.
  auto pictureAt = [&](int x, int y) {
    // The pitch counts bytes and may include padding, so the row is found on a byte pointer before
    // the cast to pixels.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * picture->pitch);
    return row[x];
  };
  // The largest difference in one colour channel, with alpha left out: 0x102030 against 0x122830
  // differs by 2, 8 and 0, which gives 8.
  auto difference = [](std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16})
      worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
    return worst;
  };
  long long total = 0, lit = 0;
  int farOff = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t a = drawn[y * kWidth + x];
      int nearest = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          // Clamping repeats the border pixels, so the corner (0, 0) is compared with four
          // distinct neighbours, itself included, and nothing outside the picture is read.
          const int px = std::clamp(x + dx, 0, kWidth - 1), py = std::clamp(y + dy, 0, kHeight - 1);
          nearest = std::min(nearest, difference(a, pictureAt(px, py)));
        }
      total += nearest;
      farOff += nearest > 48;
      lit += (pictureAt(x, y) & 0xFFFFFF) != 0;
    }
  }
  SDL_FreeSurface(picture);
  // With 786,432 pixels, more than 196,608 must be lit and at most 7,864 may be far off. The lit
  // count matters because two black pictures would pass both difference checks.
  const double pixels = static_cast<double>(kWidth) * kHeight;
  EXPECT_GT(lit, pixels / 4) << "the picture is mostly black";
  EXPECT_LT(farOff, pixels / 100) << "pixels that differ by more than 48 in a channel";
  EXPECT_LT(static_cast<double>(total) / pixels, 2.0) << "mean difference";
}

TEST(MissionPictureOffscreen, GlowingFramesFromGlowSheetsMatchEveryPassDrawn) {
  if (!EnterContent()) GTEST_SKIP() << "no built content in " << DUSK_CONTENT_GAME_DIR;
  // The start banner after 4 passes, the result table after 14 and at its brightest (21).
  struct GlowFrame {
    // The timer value expected at that frame, which is checked before anything is drawn.
    int frame, passes;
  };
  OpenGlMission mission;
  for (const GlowFrame& f : {GlowFrame{150, 4}, GlowFrame{1760, 14}, GlowFrame{1767, 21}}) {
    SCOPED_TRACE(f.frame);
    ASSERT_NO_FATAL_FAILURE(mission.Capture(f.frame));
    // The device is opened once, after the first capture, and then serves all three frames.
    if (f.frame == 150) {
      ASSERT_NO_FATAL_FAILURE(mission.Open());
    }
    const PlayState& play = mission.game->play;
    ASSERT_EQ(play.result.active ? play.result.timer : play.banner.timer, f.passes)
        << "the autopilot's run has changed: pick glowing frames from dusksim --trace";
    GlowSheets& sheets = mission.game->renderer.glowSheets;
    // The previous round left this true, so it has to be cleared before the sheets can be used
    // again.
    sheets.unavailable = false;
    const std::vector<std::uint32_t> fromSheets = mission.Draw();
    // Shows that the sheets really were built. Otherwise two pictures both drawn pass by pass
    // could agree and prove nothing.
    EXPECT_GE(sheets.built, f.passes);
    sheets.unavailable = true;  // every pass drawn
    const std::vector<std::uint32_t> passByPass = mission.Draw();
    long long differing = 0, glowing = 0;
    for (std::size_t i = 0; i < fromSheets.size(); ++i) {
      differing += (fromSheets[i] & 0xFFFFFF) != (passByPass[i] & 0xFFFFFF);
      glowing += (fromSheets[i] & 0xFFFFFF) == 0xFFFFFF;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(glowing, 1000) << "the glow whitens the text";
  }
}

TEST(MissionPictureOffscreen, PauseMenuOverItsKeptPictureMatchesItOverTheWholePicture) {
  if (!EnterContent()) GTEST_SKIP() << "no built content in " << DUSK_CONTENT_GAME_DIR;
  for (const bool software : {false, true}) {
    SCOPED_TRACE(software ? "software renderer" : "OpenGL");
    OpenGlMission mission;
    ASSERT_NO_FATAL_FAILURE(mission.Capture(kFrame));
    ASSERT_NO_FATAL_FAILURE(mission.Open(software));
    GameState& game = *mission.game;
    ASSERT_TRUE(LoadScreenSet(game.renderer, 0));
    PauseMenuState menu;
    menu.highlightAlpha = kPauseHighlightAlpha;
    menu.highlightY = menu.targetY = kPauseEntrySpacing;
    menu.pulse = 40;

    PausedPicture kept;
    DrawPauseMenu(game, menu, kept);
    // The first draw must have stored a picture, or the second would not exercise drawing from it.
    ASSERT_NE(kept.target, kNoTexture);
    const std::vector<std::uint32_t> first = mission.Read();
    menu.pulse = 41;  // a later frame: drawn from the picture kept by the first
    DrawPauseMenu(game, menu, kept);
    const std::vector<std::uint32_t> fromKept = mission.Read();
    // The kept picture is released through the renderer while the mission's device is still open.
    ReleasePausedPicture(game.renderer, kept);

    PausedPicture everyFrame;
    // Forces the whole mission picture to be drawn. No target is created, as checked below, so
    // there is nothing to release afterwards.
    everyFrame.unavailable = true;
    DrawPauseMenu(game, menu, everyFrame);
    EXPECT_EQ(everyFrame.target, kNoTexture);
    const std::vector<std::uint32_t> whole = mission.Read();
    long long differing = 0, changedByPulse = 0, lit = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // Both pictures here were drawn with pulse 41, so they must agree exactly. The next line
      // compares with pulse 40, where some pixels must change.
      differing += (fromKept[i] & 0xFFFFFF) != (whole[i] & 0xFFFFFF);
      changedByPulse += (fromKept[i] & 0xFFFFFF) != (first[i] & 0xFFFFFF);
      lit += (whole[i] & 0xFFFFFF) != 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(changedByPulse, 0) << "the highlight's glow is drawn anew every frame";
    EXPECT_GT(lit, static_cast<long long>(whole.size()) / 4) << "the picture is mostly black";
  }
}

}  // namespace
}  // namespace dusk
