// The title's main page through the real renderers (SDL's offscreen video driver: OpenGL on
// Mesa and the software renderer) with the shipped title pictures: leaving out the pictures'
// all-clear cells changes no pixel of the frame.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/frontend/title_scene.h"
#include "game/render/textures.h"
#include "game/shell/backdrop.h"
#include "platform/sdl/sdl_platform.h"
#include "shared/records/records_file.h"

namespace dusk {
namespace {

constexpr int kWidth = 1024, kHeight = 768;

std::vector<std::uint32_t> DrawFrame(GameState& game, RenderDevice& device) {
  TitleScene scene;
  scene.page = kMainPage;
  DrawTitle(game, scene);
  std::vector<std::uint32_t> drawn(kWidth * kHeight);
  EXPECT_TRUE(device.ReadPixels(0, 0, kWidth, kHeight, drawn.data()));
  return drawn;
}

TEST(TitlePictureOffscreen, LeavingOutClearCellsChangesNoPixel) {
  const std::filesystem::path content = DUSK_CONTENT_GAME_DIR;
  if (!std::filesystem::exists(content / "data" / "gamedat.afl") || chdir(content.c_str()) != 0)
    GTEST_SKIP() << "no built content in " << DUSK_CONTENT_GAME_DIR;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const bool software : {false, true}) {
    SCOPED_TRACE(software ? "software renderer" : "OpenGL");
    SdlPlatform platform;
    ASSERT_TRUE(platform.ok());
    PlatformServices services = platform.services();
    ASSERT_TRUE(services.window->Open("title picture test", {kWidth, kHeight}, false));
    auto game = std::make_unique<GameState>();
    game->records = DefaultRecords();
    game->records.renderDevice = software ? 1 : 0;
    Renderer& renderer = game->renderer;
    renderer.device = services.device;
    renderer.backBufferWidth = kWidth;
    renderer.backBufferHeight = kHeight;
    ASSERT_TRUE(CreateDevice(renderer, game->records));
    ASSERT_TRUE(LoadTextureGroup(renderer, 0) && LoadTextureGroup(renderer, 1));
    ASSERT_TRUE(LoadScreenSet(renderer, 0));
    // Particles all over the screen, so that the clear texels have something below them.
    std::srand(17);
    ResetDiagonalBackdrop(*game);

    std::vector<int> clearCells;
    for (int slot : {0, 1}) {
      const TextureSlot& picture = renderer.screen[slot];
      int clear = 0;
      for (std::uint8_t cell : picture.cellCoverage) clear += cell == kCellEmpty;
      clearCells.push_back(clear);
    }
    EXPECT_GT(clearCells[0], 50) << "the title pictures have large clear parts";
    EXPECT_GT(clearCells[1], 50);
    const std::vector<std::uint32_t> leftOut = DrawFrame(*game, *services.device);
    // Without coverage every cell counts as holding visible texels: each row of cells is drawn
    // whole.
    for (int slot : {0, 1}) renderer.screen[slot].cellCoverage.clear();
    const std::vector<std::uint32_t> everyCell = DrawFrame(*game, *services.device);

    long long differing = 0, lit = 0;
    for (std::size_t i = 0; i < leftOut.size(); ++i) {
      differing += (leftOut[i] & 0xFFFFFF) != (everyCell[i] & 0xFFFFFF);
      lit += (everyCell[i] & 0xFFFFFF) != 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, kWidth * kHeight / 4) << "the frame is mostly black";
    ReleaseAll(renderer);
  }
}

}  // namespace
}  // namespace dusk
