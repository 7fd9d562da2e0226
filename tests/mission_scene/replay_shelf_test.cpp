// The title's replay shelf: which files of replay/ it lists and how, the outcomes it finds by
// playing them back (those dusksim --replay reports), and choosing a row with the keys and
// the mouse on the headless backend: a chosen replay is watched as the R key's file is.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/frontend/shelf_rows.h"
#include "game/frontend/title_menu.h"
#include "game/mission/mission_scene.h"
#include "game/replay/replay_dialogs.h"
#include "game/replay/replay_shelf.h"
#include "game/shell/sequencer.h"
#include "tests/mission_scene/scene_fixture.h"
#include "tools/sim/sim_run.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;
using testing::SceneRun;

constexpr int kScanR = 21, kScanReturn = 40, kScanEscape = 41, kScanEnd = 77, kScanDown = 81,
              kScanUp = 82;
const std::array<std::string, 5> kNames = {"easy", "normal", "hard", "nightmare", "inferno"};

// Answers every dialog with the same path and counts the questions.
class StandInDialogs final : public FileDialogs {
 public:
  std::string Run(const FileDialogRequest&) override {
    ++asked;
    return "";
  }
  int asked = 0;
};

// What dusksim --replay reports for a file: result, clock and score of its summary line.
ReplayOutcome SimulatedOutcome(const fs::path& path) {
  SimOptions options;
  options.replayPath = path.string();
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  std::string error;
  const int status = RunSimulation(options, out, error);
  std::fclose(out);
  ReplayOutcome outcome;
  outcome.known = status == 0 && std::sscanf(text, "{\"summary\":true,\"result\":%d,\"clock\":%d,\"score\":%d",
                                             &outcome.result, &outcome.clock, &outcome.score) == 3;
  std::free(text);
  return outcome;
}

// Records mission `mission` on `difficulty` as dusksim --record does, `frames` frames long
// (-1: to its end), into `path`.
void Record(const fs::path& path, int mission, int difficulty, int64_t frames = -1) {
  SimOptions options;
  options.mission = mission;
  options.difficulty = difficulty;
  options.recordPath = path.string();
  options.frames = frames;
  std::FILE* sink = std::fopen("/dev/null", "w");
  std::string error;
  ASSERT_EQ(RunSimulation(options, sink, error), 0) << error;
  std::fclose(sink);
}

void WriteWords(const fs::path& path, const std::vector<int32_t>& words) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(words.data()),
            static_cast<std::streamsize>(words.size() * 4));
}

// Plays the shelf's checks to the end (bounded: a check that never ends fails the test).
void CheckAll(std::vector<ShelfEntry>& entries, ReplayOutcomeCache& cache) {
  ShelfChecker checker;
  for (int slice = 0; slice < 10000; ++slice)
    if (checker.Step(entries, std::chrono::microseconds(2000), cache)) return;
  FAIL() << "the shelf's checks did not end";
}

// Mission 1 clears by itself (no target), mission 2 runs on (a target far away).
class ShelfFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteTargetlessStage(run_.folder().path("data/stage01.map"));
    testing::WriteFarTargetStage(run_.folder().path("data/stage02.map"));
    fs::create_directories(replay_);
    run_.game().difficultyNames = kNames;
  }
  fs::path File(const std::string& name) const { return replay_ / name; }

  SceneRun run_;
  fs::path replay_ = run_.folder().path("replay");
};

TEST_F(ShelfFolder, ListsGoodDamagedAndUserMapFilesAndLeavesForeignOnesOut) {
  Record(File("stage001_normal_best.rpf"), 1, 1);
  Record(File("stage001_easy_best.rpf"), 1, 1);  // named for easy, but a normal run: saved
  Record(File("stage001.rpf"), 1, 2);
  Record(File("LOUD.RPF"), 1, 0);
  Record(File("stage002_normal_best.rpf"), 2, 1, 300);  // its records end mid-mission
  WriteWords(File("short.rpf"), {1, 1});
  WriteWords(File("mission27.rpf"), {1, 27, 5, 0, 0, 0, 0, 0, 0});
  WriteWords(File("noframes.rpf"), {1, 1, 5, 0});
  WriteWords(File("mine.rpf"), {1, 999, 1, 0, 0, 0, 0, 0, 0});
  WriteWords(File("notes.txt"), {1, 1, 1, 0, 0, 0, 0, 0, 0});
  fs::copy_file(File("stage001.rpf"), File("stage001.rpf.bak"));
  fs::create_directories(File("old.rpf"));

  ReplayOutcomeCache cache;
  std::vector<ShelfEntry> entries = ListReplayShelf(replay_.string(), kNames, cache);
  struct Row {
    const char* name;
    ShelfStatus status;
    bool best;
  };
  const Row expected[] = {
      {"LOUD.RPF", ShelfStatus::kPlayable, false},
      {"stage001_normal_best.rpf", ShelfStatus::kPlayable, true},
      {"stage001_easy_best.rpf", ShelfStatus::kPlayable, false},
      {"stage001.rpf", ShelfStatus::kPlayable, false},
      {"stage002_normal_best.rpf", ShelfStatus::kPlayable, true},
      {"mine.rpf", ShelfStatus::kUserMap, false},
      {"mission27.rpf", ShelfStatus::kDamaged, false},
      {"noframes.rpf", ShelfStatus::kDamaged, false},
      {"short.rpf", ShelfStatus::kDamaged, false},
  };
  ASSERT_EQ(entries.size(), std::size(expected));
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_EQ(entries[i].status, expected[i].status);
    EXPECT_EQ(entries[i].best, expected[i].best);
    EXPECT_FALSE(entries[i].outcome.known);
  }

  // Played back, each playable replay ends as dusksim --replay says it does.
  CheckAll(entries, cache);
  for (const ShelfEntry& entry : entries) {
    SCOPED_TRACE(entry.name);
    if (entry.status != ShelfStatus::kPlayable) {
      EXPECT_FALSE(entry.outcome.known);
      continue;
    }
    const ReplayOutcome simulated = SimulatedOutcome(entry.path);
    ASSERT_TRUE(simulated.known);
    EXPECT_TRUE(entry.outcome.known);
    EXPECT_EQ(entry.outcome.result, simulated.result);
    EXPECT_EQ(entry.outcome.clock, simulated.clock);
    EXPECT_EQ(entry.outcome.score, simulated.score);
    EXPECT_EQ(entry.outcome.Cleared(), entry.header.mission == 1);
  }

  // Listed again, the outcomes found are there at once; a file written anew is played again.
  Record(File("stage001.rpf"), 1, 0);
  entries = ListReplayShelf(replay_.string(), kNames, cache);
  for (const ShelfEntry& entry : entries) {
    if (entry.status == ShelfStatus::kPlayable) {
      EXPECT_EQ(entry.outcome.known, entry.name != "stage001.rpf") << entry.name;
    }
  }
}

TEST(ShelfRows, SayWhatTheReplayPlaysTo) {
  ShelfEntry cleared;
  cleared.status = ShelfStatus::kPlayable;
  cleared.best = true;
  cleared.header = ReplayHeader{3, 12, 5000, 0};
  cleared.outcome = ReplayOutcome{true, 5, 4999, 123456};
  ShelfEntry ranOut = cleared;
  ranOut.best = false;
  ranOut.outcome = ReplayOutcome{true, 0, 700, 40};
  ShelfEntry pending = cleared;
  pending.outcome = ReplayOutcome{};
  ShelfEntry damaged;
  damaged.name = "Stage003_HARD_best (2).rpf";
  struct Case {
    const ShelfEntry* entry;
    const char* mission;
    const char* difficulty;
    const char* time;
    const char* score;
  };
  const Case cases[] = {
      {&cleared, " 12 *", "nightmare", "01:23.31", "   123456"},
      {&ranOut, " 12", "nightmare", "", "       40"},  // its outcome stands in the time's place
      {&pending, " 12 *", "nightmare", "   ...", "      ..."},
      {&damaged, "stage003 hard best ?2?.rpf", "", "", ""},
  };
  for (const Case& c : cases) {
    const ShelfRowTexts row = ShelfRowText(*c.entry, kNames);
    EXPECT_EQ(row.mission, c.mission);
    EXPECT_EQ(row.difficulty, c.difficulty);
    EXPECT_EQ(row.time, c.time);
    EXPECT_EQ(row.score, c.score);
  }
  EXPECT_EQ(FontSafeName("abcdefghijklmnopqrstuvwxyz.rpf", 12), "abcdefghi...");
}

bool SameRect(const SheetRect& a, const SheetRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// A run that did not clear says what became of it, in the time column, in both languages:
// the English text in the small font, the Japanese picture. A cleared run shows its time.
TEST(ShelfRows, SayHowARunThatDidNotClearEnded) {
  struct Case {
    int32_t result;
    const char* time;
    const char* english;  // nullptr: no outcome label
    SheetRect japanese;
  };
  const Case cases[] = {
      {kMissionCleared, "00:50.00", nullptr, {}},
      {kMissionGameOver, "", "game over", logo_sheet::kShelfGameOver},
      {0, "", "unfinished", logo_sheet::kShelfUnfinished},  // its records ended first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    ShelfEntry entry;
    entry.status = ShelfStatus::kPlayable;
    entry.header = ReplayHeader{1, 4, 3000, 0};
    entry.outcome = ReplayOutcome{true, c.result, 3000, 900};
    const ShelfRowTexts row = ShelfRowText(entry, kNames);
    EXPECT_EQ(row.time, c.time);
    EXPECT_EQ(row.score, "      900");
    if (c.english == nullptr) {
      EXPECT_EQ(row.outcome.english, nullptr);
      continue;
    }
    ASSERT_NE(row.outcome.english, nullptr);
    EXPECT_STREQ(row.outcome.english, c.english);
    EXPECT_TRUE(SameRect(row.outcome.japanese, c.japanese));
  }
  // Not yet played back: no outcome to tell.
  EXPECT_EQ(OutcomeLabel(ReplayOutcome{}).english, nullptr);
}

// The whole way: the title's R opens the shelf, Down twice and Return choose the third row,
// and the sequencer plays it as a watched replay, as it plays the file dialog's choice.
TEST_F(ShelfFolder, KeysChooseARowThatIsWatchedAsAFileReplay) {
  Record(File("stage001_normal_best.rpf"), 1, 1);
  Record(File("stage001_easy_best.rpf"), 1, 0);
  Record(File("stage001_hard_best.rpf"), 1, 2);
  const ReplayOutcome expected = SimulatedOutcome(File("stage001_hard_best.rpf"));
  ASSERT_TRUE(expected.known);
  GameState& game = run_.game();
  game.records.difficulty = 1;
  game.records.ghostHidden = 1;
  game.recordsPath = run_.folder().path("common.dat").string();

  int reads = 0;
  run_.SetScript([&reads](GameState& g, ScriptedInput& input, int) {
    ++reads;
    // The intro is skipped, R opens the shelf; after its fade Down, Down, Return.
    testing::PressOn(input.mouse.buttons[0], reads, 5);
    testing::PressOn(input.keys[kScanR], reads, 20);
    input.keys[kScanDown] = reads == 100 || reads == 104;
    testing::PressOn(input.keys[kScanReturn], reads, 110);
    // Watching: the result screen's presses.
    if (g.replayMode == kReplayPlayback) input.mouse.buttons[0] = reads % 40 == 0;
    if (reads > 20000) g.quitFlag = true;  // never hangs
  });
  struct Watched {
    int mission = 0, difficulty = -1, frameCount = 0, result = 0, clock = 0, score = 0;
  } watched;
  int titles = 0;
  SceneFunctions scenes;
  scenes.opening = [](GameState&) {};
  scenes.titleMenu = [&titles](GameState& g, int firstVisit) {
    return ++titles == 1 ? RunTitleMenu(g, firstVisit) : kTitleExit;
  };
  scenes.mission = [&watched](GameState& g, int mission) {
    watched.mission = mission;
    watched.difficulty = g.records.difficulty;
    watched.frameCount = g.replayFrameCount;
    const int quit = RunMission(g, mission);
    watched.result = g.missionResult;
    watched.clock = g.play.missionClock;
    watched.score = g.play.score;
    return quit;
  };
  scenes.rankingEntry = scenes.ending = scenes.cheatList = [](GameState&) {};
  scenes.unlockNotice = [](GameState&, int) {};
  RunSequencer(game, scenes);

  ASSERT_LT(reads, 20000);
  EXPECT_EQ(titles, 2);  // back at the title after watching
  EXPECT_EQ(watched.mission, 1);
  EXPECT_EQ(watched.difficulty, 2);  // the hard run, the third row
  ReplayHeader header;
  int32_t records = 0;
  ASSERT_TRUE(InspectReplayFile(File("stage001_hard_best.rpf").string(), header, records, nullptr));
  EXPECT_EQ(watched.frameCount, records);
  EXPECT_EQ(watched.result, kMissionCleared);
  EXPECT_EQ(watched.clock, expected.clock);
  EXPECT_EQ(watched.score, expected.score);
  // Watched, not played: no best time, and the player's difficulty is back.
  EXPECT_EQ(game.records.bestTimes[0][2], kNoBestTime);
  EXPECT_EQ(game.records.difficulty, 1);
}

// Back from a replay chosen on the shelf, the title opens on the shelf again: the same list,
// the watched row still chosen (Return plays it again) and where it was shown (a click there
// plays it again), and nothing played back a second time. Escape then leads to the main page.
TEST_F(ShelfFolder, WatchingAReplayReturnsToTheShelfAtItsRow) {
  // 20 runs of mission 2 whose records end at different frames (each ends the watching there):
  // 21 rows with "other file...", 17 shown.
  for (int i = 0; i < 20; ++i)
    Record(File("run" + std::to_string(10 + i) + ".rpf"), 2, 1, 400 + 10 * i);
  const std::vector<ShelfEntry> listed = ListReplayShelf(replay_.string(), kNames, {});
  ASSERT_EQ(listed.size(), 20u);
  const int kWatchedRow = 19;  // End ("other file...", the list scrolled to rows 4..20), Up
  const int kWatchedY = 120 + 32 * (kWatchedRow - 4);
  GameState& game = run_.game();
  game.records.difficulty = 3;
  game.records.ghostHidden = 1;
  game.recordsPath = run_.folder().path("common.dat").string();

  int reads = 0, titles = 0, titleRead = 0, readyAt = 0;
  std::vector<int> watchedRecords;
  run_.SetScript([&](GameState& g, ScriptedInput& input, int) {
    ++reads;
    const int since = reads - titleRead;
    input.mouse.buttons[0] = false;
    input.keys[kScanR] = input.keys[kScanEnd] = input.keys[kScanUp] = false;
    input.keys[kScanReturn] = input.keys[kScanEscape] = false;
    if (reads == 1) {
      input.mouse.x = 512;  // above the rows
      input.mouse.y = 100;
    }
    if (titles == 1) {
      input.mouse.buttons[0] = since == 5;  // skips the intro
      input.keys[kScanR] = since == 20;
      input.keys[kScanEnd] = since == 100;
      input.keys[kScanUp] = since == 104;
      // Chosen once every replay has been played back for its outcome.
      if (since > 105 && readyAt == 0 && g.replayOutcomes.size() == 20) readyAt = since;
      input.keys[kScanReturn] = readyAt > 0 && since == readyAt + 2;
    } else if (titles == 2) {
      input.keys[kScanReturn] = since == 30;  // the pointer has not moved
    } else if (titles == 3) {
      if (since >= 30) input.mouse.y = kWatchedY;
      input.mouse.buttons[0] = since == 40;
    } else if (titles == 4) {
      input.keys[kScanEscape] = since == 30;
      if (since >= 100) input.mouse.y = 566;  // the main page's "exit"
      input.mouse.buttons[0] = since == 110;
    }
    // Moved while watching, the pointer rests on another row when the shelf comes back.
    if (g.replayMode == kReplayPlayback) input.mouse.y = 200;
    if (reads > 30000) g.quitFlag = true;  // never hangs
  });
  SceneFunctions scenes;
  scenes.opening = [](GameState&) {};
  scenes.titleMenu = [&](GameState& g, int firstVisit) {
    ++titles;
    titleRead = reads;
    return RunTitleMenu(g, firstVisit);
  };
  scenes.mission = [&](GameState& g, int mission) {
    watchedRecords.push_back(g.replayFrameCount);
    EXPECT_EQ(mission, 2);
    EXPECT_EQ(g.records.difficulty, 1);
    // Forgotten here: anything played back again on the shelf would be found anew.
    g.replayOutcomes.clear();
    return RunMission(g, mission);
  };
  scenes.rankingEntry = scenes.ending = scenes.cheatList = [](GameState&) {};
  scenes.unlockNotice = [](GameState&, int) {};
  RunSequencer(game, scenes);

  ASSERT_LT(reads, 30000);
  EXPECT_EQ(titles, 4);
  const int32_t expected = listed[kWatchedRow].records;
  EXPECT_EQ(watchedRecords, std::vector<int>(3, expected));
  EXPECT_TRUE(game.replayOutcomes.empty());
  EXPECT_FALSE(game.shelfReturn.has_value());
  EXPECT_EQ(game.records.difficulty, 3);  // the player's own, after every watching
}

// The mouse: the wheel scrolls the list; a damaged row is not played; "other file..." at the
// end opens the file dialog; Escape goes back to the main page, whose "exit" then answers.
TEST_F(ShelfFolder, MouseWheelDamagedRowsOtherFileAndEscape) {
  Record(File("stage001.rpf"), 1, 1);
  for (int i = 0; i < 19; ++i)
    fs::copy_file(File("stage001.rpf"), File("copy" + std::to_string(10 + i) + ".rpf"));
  WriteWords(File("zz.rpf"), {1, 1});  // damaged: the last row before "other file..."
  GameState& game = run_.game();
  StandInDialogs dialogs;
  game.platform.dialogs = &dialogs;
  // 22 rows, 17 shown from y 120, 32 apart. Two wheel notches toward the player show rows 5
  // to 21: the damaged row 20 at y 600, "other file..." (row 21) at y 632. Unscrolled, y 632
  // would be row 16, a good replay.
  struct Step {
    int read;
    int x, y;
    bool fire = false;
    int wheel = 0;
    int key = 0;
  };
  const std::vector<Step> steps = {
      {5, 512, 100, true},  {20, 512, 100, false, 0, kScanR},
      {100, 512, 300, false, -2}, {110, 512, 608, true},  // the damaged row
      {120, 512, 640, true},                              // "other file..."
      {130, 512, 640, false, 0, kScanEscape},
      {200, 512, 566, true},  // the main page's "exit"
  };
  int reads = 0;
  run_.SetScript([&](GameState&, ScriptedInput& input, int) {
    ++reads;
    input.mouse.buttons[0] = false;
    input.keys[kScanR] = input.keys[kScanEscape] = false;
    for (const Step& step : steps) {
      if (step.read > reads) break;
      input.mouse.x = step.x;  // the window is 1024 x 768: window pixels are design units
      input.mouse.y = step.y;
    }
    for (const Step& step : steps) {
      if (step.read != reads) continue;
      input.mouse.buttons[0] = step.fire;
      input.mouse.wheelNotches = step.wheel;
      if (step.key) input.keys[step.key] = true;
    }
    if (reads > 3000) game.quitFlag = true;  // never hangs
  });
  EXPECT_EQ(RunTitleMenu(game, 0), kTitleExit);
  EXPECT_LT(reads, 3000);
  EXPECT_EQ(dialogs.asked, 1);
  EXPECT_EQ(game.replayOutcomes.size(), 20u);  // every good copy played back while shown
}

}  // namespace
}  // namespace dusk
