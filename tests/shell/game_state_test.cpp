/*
 * Checks how ConstructGameState settles the screen size, the window mode and the records, and how
 * SettleScreenGeometry derives its measures. The construction cases write a RecordsFile to a
 * temporary file, build the game on a headless platform from that path, and compare the result.
 * The geometry case skips construction and sets the size directly, because SettleScreenGeometry
 * starts from the design size it finds in the state.
 */
#include "game/shell/game_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/headless_platform.h"

namespace dusk {
namespace {

// The desktop goes into the headless window and screenSize and fullScreen into the records file;
// chosen and windowed are what the game must end up with.
struct SizeCase {
  PixelSize desktop;
  int screenSize;
  int fullScreen;
  PixelSize chosen;
  int windowed;
};

class ChosenSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ChosenSize, SettledAgainstTheDesktop) {
  const SizeCase& c = GetParam();
  HeadlessPlatform platform;
  platform.window.desktop = c.desktop;
  // The process id keeps test processes that run at the same time from overwriting each other's
  // file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("dusk_shell_size_common_" + std::to_string(getpid()) + ".dat");
  RecordsFile records = DefaultRecords();
  records.screenSize = c.screenSize;
  records.fullScreen = c.fullScreen;
  {
    // The records go out as the raw bytes of the struct. The inner block closes the stream, and so
    // flushes it, before ConstructGameState reads the file.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&records), sizeof records);
  }
  auto game = std::make_unique<GameState>();
  ConstructGameState(*game, platform.services(), path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(game->screen.designWidth, static_cast<float>(c.chosen.width));
  EXPECT_EQ(game->screen.designHeight, static_cast<float>(c.chosen.height));
  EXPECT_EQ(game->renderer.windowed, c.windowed);
}

// With room to spare, indexes 0 to 3 give 1024x768, 800x600, 640x480 and 320x240. A window needs a
// desktop larger than the chosen size: index 1 is windowed on 1024x768 but full screen on 800x600.
INSTANTIATE_TEST_SUITE_P(
    Desktops, ChosenSize,
    ::testing::Values(
        SizeCase{{800, 600}, 0, 0, {800, 600}, 0},     // forced full screen at desktop size
        SizeCase{{800, 600}, 1, 0, {800, 600}, 0},
        SizeCase{{800, 600}, 2, 0, {640, 480}, 1},
        SizeCase{{1024, 768}, 1, 0, {800, 600}, 1},
        SizeCase{{1024, 768}, 0, 0, {1024, 768}, 0},
        SizeCase{{640, 480}, 0, 0, {640, 480}, 0},
        SizeCase{{1920, 1080}, 3, 0, {320, 240}, 1},
        SizeCase{{1920, 1080}, 0, 1, {1024, 768}, 0},
        SizeCase{{1920, 1080}, 9, 0, {1024, 768}, 1},   // out of range: the first size
        SizeCase{{1920, 1080}, -1, 0, {1024, 768}, 1}));

TEST(GameState, MissingRecordsGiveDefaultsAndMissionZeroBecomesOne) {
  HeadlessPlatform platform;
  auto game = std::make_unique<GameState>();
  ConstructGameState(*game, platform.services(), "/nonexistent/common.dat");
  EXPECT_EQ(game->records.missionsOpen, 1);
  EXPECT_EQ(game->records.difficulty, 1);
  EXPECT_EQ(game->snapshot.cursorX, 100);
  EXPECT_FALSE(game->quitFlag);

  const auto path = std::filesystem::temp_directory_path() /
                    ("dusk_shell_zero_common_" + std::to_string(getpid()) + ".dat");
  RecordsFile records = DefaultRecords();
  records.missionsOpen = 0;
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&records), sizeof records);
  }
  ConstructGameState(*game, platform.services(), path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(game->records.missionsOpen, 1);
}

TEST(GameState, SettledGeometryUsesTheDesignSpace) {
  HeadlessPlatform platform;
  auto game = std::make_unique<GameState>();
  // The size set here moves to the actual fields and the design size becomes 1024 wide. So the
  // design fifth is 1024 / 5 = 204.8, while the actual values come from 800x600: 600 / 5 = 120 and
  // 800 / 2 = 400.
  game->screen.designWidth = 800;
  game->screen.designHeight = 600;
  SettleScreenGeometry(*game);
  EXPECT_EQ(game->screen.actualWidth, 800.0f);
  EXPECT_EQ(game->screen.designWidth, 1024.0f);
  EXPECT_FLOAT_EQ(game->screen.designFifthX, 204.8f);
  EXPECT_FLOAT_EQ(game->screen.actualFifthY, 120.0f);
  EXPECT_FLOAT_EQ(game->screen.actualHalfX, 400.0f);
}

}  // namespace
}  // namespace dusk
