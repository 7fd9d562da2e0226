// The ranking entry scene played headless: scores that rank and do not, the end key, and the
// window closed while a name is being written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/frontend/ranking_entry.h"
#include "game/play/fast_math.h"
#include "shared/records/records_io.h"
#include "tests/shell/headless_game.h"

namespace dusk {
namespace {

struct Click {
  int at;  // mouse reading
  int x, y;
};

class RankingEntryRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildFastMathTables(); }

  // Each click holds the button for two frames; after the last one the script waits
  // `closeAfter` frames and closes the window (0: never).
  void Run(std::int32_t score, std::vector<Click> clicks, int closeAfter) {
    game->recordsPath = recordsPath.string();
    game->carriedScore = score;
    game->records.difficulty = 2;
    game.platform.input.beforeMouseRead = [this, clicks, closeAfter](int read) {
      MouseReading& mouse = game.platform.input.mouse;
      mouse.buttons[0] = false;
      for (const Click& click : clicks) {
        if (read >= click.at) {
          mouse.x = click.x;
          mouse.y = click.y;
        }
        if (read == click.at || read == click.at + 1) mouse.buttons[0] = true;
      }
      if (closeAfter && read == clicks.back().at + closeAfter)
        game.platform.window.closeRequests = 1;
      if (read > 5000) game.platform.window.closeRequests = 1;  // a stuck scene
    };
    RunRankingEntry(*game);
  }
  std::string Name(int place) {
    return std::string(game->records.rankingNames[place].begin(),
                       game->records.rankingNames[place].end());
  }
  void TearDown() override { std::filesystem::remove(recordsPath); }

  testing::HeadlessGame game;
  std::filesystem::path recordsPath = std::filesystem::temp_directory_path() /
                                      ("dusk_ranking_" + std::to_string(getpid()) + ".dat");
};

// Grid cell k of row 0 is clicked at (64 k + 32, 240); the end key at (512, 432).
TEST_F(RankingEntryRun, AScoreThatDoesNotRankShowsNothing) {
  const int presents = game.platform.device.presents;
  Run(10000, {{1, 512, 432}}, 0);
  EXPECT_EQ(game.platform.device.presents, presents);
  EXPECT_EQ(game.platform.input.mouseReads, 0);
  EXPECT_EQ(game->records.ranking[19].score, 10000);
}

TEST_F(RankingEntryRun, TheEndKeyEntersTheNameAndTheTableFollows) {
  // "b", "a", then the end key; a press on the table leaves.
  Run(195000, {{10, 160, 240}, {20, 96, 240}, {150, 512, 432}, {500, 512, 100}}, 0);
  EXPECT_EQ(game->records.ranking[1].score, 195000);
  EXPECT_EQ(game->records.ranking[1].difficulty, 2);
  EXPECT_EQ(Name(1), "ba    ");
  EXPECT_EQ(game->records.ranking[19].score, 20000);
  EXPECT_FALSE(game->quitFlag);
  RecordsFile stored;
  ASSERT_EQ(ReadRecords(stored, recordsPath), RecordsReadStatus::kRead);
  EXPECT_EQ(stored.ranking[1].score, 195000);
}

TEST_F(RankingEntryRun, ClosingTheWindowWhileWritingKeepsTheLettersWritten) {
  Run(250000, {{10, 160, 240}, {20, 224, 240}}, 200);
  EXPECT_TRUE(game->quitFlag);
  EXPECT_EQ(game->records.ranking[0].score, 250000);
  EXPECT_EQ(Name(0), "bc    ");
  RecordsFile stored;
  ASSERT_EQ(ReadRecords(stored, recordsPath), RecordsReadStatus::kRead);
  EXPECT_EQ(stored.ranking[0].score, 250000);
}

}  // namespace
}  // namespace dusk
