// The title menu played headless: a script moves the mouse and presses its buttons frame by
// frame, and the test reads the title's answer and the records.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "game/frontend/attract_demo.h"
#include "game/frontend/title_menu.h"
#include "shared/records/records_io.h"
#include "tests/shell/headless_game.h"

namespace dusk {
namespace {

// From mouse reading `from` on, the pointer is at (x, y) with these buttons down.
struct Step {
  int from;
  int x, y;
  bool fire = false;
  bool cancel = false;
};

// The intro runs 64 + 99 frames; the script waits it out unless it skips it.
constexpr int kAfterIntro = 170;
// A page fades in or out in 52 frames.
constexpr int kFade = 60;

class TitleRun : public ::testing::Test {
 protected:
  // Runs the title with the script; a run that does not answer within `limit` frames is
  // ended by closing the window (answer 1).
  int Run(std::vector<Step> script, int limit = 3000) {
    game->recordsPath = recordsPath.string();
    const int start = game.platform.input.mouseReads;
    game.platform.input.beforeMouseRead = [this, script, limit, start](int total) {
      const int read = total - start;
      reads = read;
      MouseReading& mouse = game.platform.input.mouse;
      for (const Step& step : script) {
        if (step.from > read) break;
        mouse.x = step.x;
        mouse.y = step.y;
        mouse.buttons[0] = step.fire;
        mouse.buttons[1] = step.cancel;
      }
      if (onRead) onRead(read);
      if (read > limit) game.platform.window.closeRequests = 1;
    };
    return RunTitleMenu(*game, 0);
  }
  void TearDown() override { std::filesystem::remove(recordsPath); }

  testing::HeadlessGame game;
  std::filesystem::path recordsPath = std::filesystem::temp_directory_path() /
                                      ("dusk_title_" + std::to_string(getpid()) + ".dat");
  int reads = 0;
  std::function<void(int read)> onRead;  // more of the script: keys
};

// Main page entries: start 374, select 422, config 470, ranking 518, exit 566 (x 512).
TEST_F(TitleRun, ExitFromTheMainPage) {
  EXPECT_EQ(Run({{0, 512, 100}, {kAfterIntro, 512, 566, true}}), kTitleExit);
  EXPECT_LT(reads, kAfterIntro + 70);  // the leaving fade, then the answer
}

TEST_F(TitleRun, FireButtonSkipsTheIntro) {
  // A press at frame 5 skips the intro: the exit click at frame 20 already counts.
  EXPECT_EQ(Run({{0, 512, 100}, {5, 512, 100, true}, {8, 512, 100}, {20, 512, 566, true}}),
            kTitleExit);
  EXPECT_LT(reads, kAfterIntro);
}

TEST_F(TitleRun, TheShelfKeyDuringTheIntroOpensTheShelf) {
  // R at frame 5 (HID code 21), long before the intro's end: the shelf comes in, a right click
  // leaves it, and the exit click at frame 150 answers while the intro would still be running.
  onRead = [this](int read) { game.platform.input.keys[21] = read >= 5 && read < 9; };
  EXPECT_EQ(Run({{0, 512, 100}, {80, 512, 100, false, true}, {84, 512, 100},
                 {150, 512, 566, true}}),
            kTitleExit);
  EXPECT_LT(reads, kAfterIntro + 70);
}

TEST_F(TitleRun, StartAnswersANewGame) {
  EXPECT_EQ(Run({{0, 512, 100}, {kAfterIntro, 512, 374, true}}), kTitleNewGame);
}

TEST_F(TitleRun, MissionSelectStartsTheChosenMission) {
  game->records.missionsOpen = 5;
  // Select; the cursor starts at 5; "next" wraps to 1, then 2; "start" answers -2.
  const int page = kAfterIntro + kFade;
  EXPECT_EQ(Run({{0, 512, 100},
                 {kAfterIntro, 512, 422, true},
                 {kAfterIntro + 2, 512, 100},
                 {page, 512, 470, true},
                 {page + 2, 512, 470},
                 {page + 4, 512, 470, true},
                 {page + 6, 512, 470},
                 {page + 8, 512, 438, true}}),
            -2);
}

TEST_F(TitleRun, MissionSelectWithOnlyTheFirstMissionStaysAtIt) {
  const int page = kAfterIntro + kFade;
  EXPECT_EQ(Run({{0, 512, 100},
                 {kAfterIntro, 512, 422, true},
                 {kAfterIntro + 2, 512, 100},
                 {page, 512, 406, true},
                 {page + 2, 512, 406},
                 {page + 4, 512, 470, true},
                 {page + 6, 512, 470},
                 {page + 8, 512, 438, true}}),
            -1);
}

// Config page rows: music y 370, effects y 420, difficulty y 465, language y 515, ghost y 565;
// exit at (512, 615). Level box i is chosen at x = 483 + 32.5 (i - 1) + 20.
class ConfigRun : public TitleRun {
 protected:
  int RunConfig(std::vector<Step> clicks) {
    std::vector<Step> script = {{0, 512, 100}, {kAfterIntro, 512, 470, true},
                                {kAfterIntro + 2, 512, 100}};
    const int page = kAfterIntro + kFade;
    for (Step step : clicks) {
      step.from += page;
      script.push_back(step);
    }
    const int last = script.back().from + 10;
    script.push_back({last, 512, 100});
    script.push_back({last + 2, 512, 615, true});  // exit: back to the main page
    script.push_back({last + 4, 512, 100});
    script.push_back({last + 4 + kFade, 512, 566, true});  // and exit the title
    return Run(script);
  }
};

TEST_F(ConfigRun, HeldFireChangesASettingOnlyOnTheFirstFrame) {
  game->records.effectVolume = 8;
  // Pressed over level 3 and dragged across levels 4 to 8 with the button held.
  std::vector<Step> drag = {{0, 503 + 65, 420, true}};
  for (int i = 1; i <= 5; ++i) drag.push_back({2 * i, 503 + 65 + 33 * i, 420, true});
  drag.push_back({12, 900, 420});
  EXPECT_EQ(RunConfig(drag), kTitleExit);
  EXPECT_EQ(game->records.effectVolume, 3);
  EXPECT_EQ(game->records.effectsOn, 1);
}

TEST_F(ConfigRun, SettingsAreWrittenAsTheyChange) {
  EXPECT_EQ(RunConfig({{0, 440, 370, true}, {2, 440, 370}, {4, 600, 515, true}, {6, 600, 515},
                       {8, 530, 565, true}, {10, 530, 565}}),
            kTitleExit);
  EXPECT_EQ(game->records.musicOn, 0);
  EXPECT_EQ(game->records.menuLanguage, 1);
  EXPECT_FALSE(ShowsGhost(game->records));
  RecordsFile stored;
  ASSERT_EQ(ReadRecords(stored, recordsPath), RecordsReadStatus::kRead);
  EXPECT_EQ(stored.musicOn, 0);
  EXPECT_EQ(stored.menuLanguage, 1);
  EXPECT_EQ(stored.ghostHidden, 1);
}

TEST_F(ConfigRun, LockedDifficultiesCannotBeChosen) {
  struct Case {
    int unlocked;
    int x;
    int expected;
  };
  for (const Case c : {Case{2, 800, 1}, Case{2, 950, 1}, Case{3, 800, 3}, Case{3, 950, 1},
                       Case{4, 950, 4}, Case{2, 660, 2}}) {
    game->records.difficulty = 1;
    game->records.difficultiesOpen = c.unlocked;
    EXPECT_EQ(RunConfig({{0, c.x, 465, true}, {2, c.x, 465}}), kTitleExit);
    EXPECT_EQ(game->records.difficulty, c.expected) << "unlocked " << c.unlocked << " x " << c.x;
  }
}

TEST_F(TitleRun, ClosingTheWindowAnswersQuit) {
  EXPECT_EQ(Run({{0, 512, 100}}, 50), kTitleQuit);
}

TEST(AttractDemo, TheDemosAreTakenInTurn) {
  testing::HeadlessGame game;
  // No demo is in the data folder: each is skipped in silence and the counter moves on.
  std::vector<int> counters;
  for (int i = 0; i < 7; ++i) {
    counters.push_back(game->demoCounter);
    EXPECT_FALSE(RunAttractDemo(*game));
  }
  EXPECT_EQ(counters, (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
  EXPECT_EQ(DemoFileName(3), "demo3.rpf");
}

}  // namespace
}  // namespace dusk
