// The sequencer's way through the scenes: scripted title answers and mission results, and the
// scenes that follow, as one table. The scenes are stand-ins that log their calls.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/shell/sequencer.h"
#include "shared/records/records_io.h"
#include "tests/shell/headless_game.h"

namespace dusk {
namespace {

struct MissionOutcome {
  int result = 5;
  int clock = 3000;            // frames
  bool completionShown = false;
  bool shotFired = true;
  bool quit = false;
};

struct SequenceCase {
  const char* name;
  // 0 starts at mission 1, a negative answer -n at mission n, 999 plays the user stage and 99 a
  // loaded replay file.
  std::vector<int> titleAnswers;  // the title's answers in turn; 4 (exit) once they run out
  std::vector<MissionOutcome> missions;
  // May be null, which leaves the records as HeadlessGame set them up.
  std::function<void(RecordsFile&)> records;  // prepares the records
  const char* expected;                       // the scenes called, in order
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class Sequence : public ::testing::TestWithParam<SequenceCase> {
 protected:
  std::string Run(const SequenceCase& c) {
    testing::HeadlessGame game;
    game->recordsPath = recordsPath.string();
    if (c.records) c.records(game->records);
    std::deque<int> answers(c.titleAnswers.begin(), c.titleAnswers.end());
    std::deque<MissionOutcome> missions(c.missions.begin(), c.missions.end());
    std::string log;
    auto note = [&](const std::string& scene) { log += (log.empty() ? "" : " ") + scene; };

    SceneFunctions scenes;
    scenes.opening = [&](GameState&) { note("opening"); };
    scenes.titleMenu = [&](GameState& g, int firstVisit) {
      // The number is the argument as the sequencer passes it: 0 for the first title and 1 for
      // each return to it.
      note("title" + std::to_string(firstVisit));
      int answer = 4;
      if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
      }
      if (answer == 99) {  // what the replay loader leaves for a loaded file
        // The player's difficulty has to be saved before the replay's 4 overwrites it; the
        // sequencer restores it from here.
        g.replayFileDifficulty = g.records.difficulty;
        // The carried score is left alone, so the first showing logs @0. Only watching again logs
        // @777, which shows that the sequencer went back to the file's start score.
        g.replayFileStartScore = 777;
        g.records.difficulty = 4;
        g.currentMission = 12;
      }
      return answer;
    };
    scenes.mission = [&](GameState& g, int mission) {
      std::string entry = "mission" + std::to_string(mission);
      // A replay is marked with its source and the score it starts from, so a wrong start score
      // changes the log.
      if (g.replayMode == 1) entry += g.replayFromFile ? "(file" : "(replay";
      if (g.replayMode == 1) entry += "@" + std::to_string(g.carriedScore) + ")";
      note(entry);
      // With no outcome left, the mission reports a quit. A sequencer that plays too many missions
      // then stops, and the extra mission shows in the log.
      if (missions.empty()) return 1;
      const MissionOutcome outcome = missions.front();
      missions.pop_front();
      g.missionResult = outcome.result;
      g.play.missionClock = outcome.clock;
      g.completionShown = outcome.completionShown ? 1 : 0;
      // Cleared for each mission, so that a shot from an earlier one cannot count towards this
      // one.
      g.shotsFired = {};
      if (outcome.shotFired) g.shotsFired[2] = 1;
      // A fixed gain makes the scores in the log easy to trace. In the watch-again row, mission 1
      // takes 0 to 1000 and mission 2 takes it to 2000; the replay starts again at 1000 and ends
      // at 2000, so the ranking gets 2000.
      g.carriedScore += 1000;
      // Any value but 0 tells the sequencer that the player quit, whatever the mission result
      // says.
      return outcome.quit ? 1 : 0;
    };
    scenes.rankingEntry = [&](GameState& g) {
      note("ranking@" + std::to_string(g.carriedScore));
    };
    scenes.ending = [&](GameState&) { note("ending"); };
    scenes.unlockNotice = [&](GameState&, int notice) { note("notice" + std::to_string(notice)); };
    scenes.cheatList = [&](GameState&) { note("cheats"); };
    RunSequencer(*game, scenes);
    // The game ends with this function, so its records are copied out for tests that look at them
    // afterwards.
    finalRecords = game->records;
    return log;
  }

  void TearDown() override { std::filesystem::remove(recordsPath); }

  std::filesystem::path recordsPath = std::filesystem::temp_directory_path() /
                                      ("dusk_sequence_" + std::to_string(getpid()) + ".dat");
  RecordsFile finalRecords{};
};

// Every mission but the last with a best time on `difficulty`.
auto AllButLastTimed(int difficulty) {
  return [difficulty](RecordsFile& records) {
    records.difficulty = difficulty;
    // Gives 2 for difficulties 1 and 2, and 3 for difficulty 3, so the next difficulty up is still
    // closed in the two unlocking rows.
    records.difficultiesOpen = difficulty < 2 ? 2 : difficulty;
    // Row m belongs to mission m + 1, so this fills missions 1 to 25. Clearing mission 26 in the
    // run supplies the last time.
    for (int m = 0; m < 25; ++m) records.bestTimes[m][difficulty] = 9000;
  };
}

// The fields not given keep their defaults: 3000 frames, no banner, one shot fired and no quit.
const MissionOutcome kCleared{5};
const MissionOutcome kGameOver{7};
const MissionOutcome kWatchAgain{99};

TEST_P(Sequence, RunsTheScenesInOrder) { EXPECT_EQ(Run(GetParam()), GetParam().expected); }

// The Hard row plays mission 26 twice. The first clear gives notice0; the second gives none, as
// that difficulty is already open. Both rankings show @1000, so the carried score starts from 0
// again with each new game.
INSTANTIATE_TEST_SUITE_P(
    Table, Sequence,
    ::testing::Values(
        SequenceCase{"ExitAtOnce", {4}, {}, nullptr, "opening title0"},
        SequenceCase{"ClearThenGameOverEntersTheRanking",
                     {0},
                     {kCleared, kGameOver},
                     nullptr,
                     "opening title0 mission1 mission2 ranking@2000 title1"},
        SequenceCase{"WatchTheReplayFromTheSameStartScore",
                     {0},
                     {kCleared, kWatchAgain, kGameOver},
                     nullptr,
                     "opening title0 mission1 mission2 mission2(replay@1000) ranking@2000 title1"},
        SequenceCase{"GameOverWithoutAShotAfterTheCompletionBannerShowsTheCheats",
                     {0},
                     {MissionOutcome{7, 100, true, false}},
                     nullptr,
                     "opening title0 mission1 cheats title1"},
        SequenceCase{"ASingleShotMeansRankingEntry",
                     {0},
                     {MissionOutcome{7, 100, true, true}},
                     nullptr,
                     "opening title0 mission1 ranking@1000 title1"},
        SequenceCase{"LastMissionOnHardWithAllTimesUnlocksNightmareOnce",
                     {-26, -26},
                     {kCleared, kCleared},
                     AllButLastTimed(2),
                     "opening title0 mission26 ending notice0 ranking@1000 title1 "
                     "mission26 ending ranking@1000 title1"},
        SequenceCase{"LastMissionOnNightmareUnlocksInferno",
                     {-26},
                     {kCleared},
                     AllButLastTimed(3),
                     "opening title0 mission26 ending notice1 ranking@1000 title1"},
        SequenceCase{"AllMissionsOnNormalUnlockNothing",
                     {-26},
                     {kCleared},
                     AllButLastTimed(1),
                     "opening title0 mission26 ending ranking@1000 title1"},
        SequenceCase{"UserStageGoesBackToTheTitleWhateverItsResult",
                     {999, 999},
                     {kCleared, kWatchAgain},
                     nullptr,
                     "opening title0 mission999 title1 mission999 title1"},
        SequenceCase{"FileReplayAgainFromItsStartScoreThenTheTitle",
                     {99},
                     {kWatchAgain, kCleared},
                     nullptr,
                     "opening title0 mission12(file@0) mission12(file@777) title1"},
        SequenceCase{"BackToTitleAndEndGame",
                     {-3, 0},
                     {MissionOutcome{500}, MissionOutcome{0}},
                     [](RecordsFile& r) { r.missionsOpen = 3; },
                     "opening title0 mission3 title1 mission1"},
        SequenceCase{"QuitDuringAMissionEndsAtOnce",
                     {0},
                     {MissionOutcome{5, 100, false, true, true}},
                     nullptr,
                     "opening title0 mission1"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Sequence, ClearsKeepTheBestTimeAndTheFurthestMission) {
  // Mission 4 is cleared in 900 frames over a stored 1,000; mission 5 ties its stored 500.
  const SequenceCase c{"", {-4}, {MissionOutcome{5, 900}, MissionOutcome{5, 500},
                                   MissionOutcome{7}},
                       [](RecordsFile& r) {
                         r.missionsOpen = 4;
                         // Rows count missions from 0, so row 3 is mission 4; column 1 is the
                         // difficulty this run plays on.
                         r.bestTimes[3][1] = 1000;
                         r.bestTimes[4][1] = 500;
                       },
                       ""};
  // Three missions at 1000 points each make 3000, the lost one included.
  EXPECT_EQ(Run(c), "opening title0 mission4 mission5 mission6 ranking@3000 title1");
  EXPECT_EQ(finalRecords.bestTimes[3][1], 900);
  EXPECT_EQ(finalRecords.bestTimes[4][1], 500);
  // Mission 6 ended in a game over, so its clock must not be stored.
  EXPECT_EQ(finalRecords.bestTimes[5][1], kNoBestTime);
  // Clearing missions 4 and 5 moves this from 4 to 6, although mission 6 itself was lost.
  EXPECT_EQ(finalRecords.missionsOpen, 6);
}

TEST_F(Sequence, UserStageKeepsNoBestTime) {
  // A clear in 100 frames would set a best time in a numbered mission, so an empty table shows
  // that the user stage is left out.
  const SequenceCase c{"", {999}, {MissionOutcome{5, 100}}, nullptr, ""};
  Run(c);
  for (const auto& row : finalRecords.bestTimes)
    for (std::int32_t t : row) EXPECT_EQ(t, kNoBestTime);
}

TEST_F(Sequence, FileReplayGivesThePlayerItsDifficultyBack) {
  for (const MissionOutcome& end : {MissionOutcome{5}, MissionOutcome{0},
                                    MissionOutcome{5, 0, false, true, true}}) {
    const SequenceCase c{"", {99}, {end}, [](RecordsFile& r) { r.difficulty = 2; }, ""};
    Run(c);
    EXPECT_EQ(finalRecords.difficulty, 2) << "result " << end.result << " quit " << end.quit;
  }
}

TEST_F(Sequence, ABestTimeReachesTheRecordsFileBeforeTheProgramEnds) {
  // The file is read while the title shows again, long before shutdown would write it.
  std::int32_t onDisk = -2;
  const SequenceCase c{"", {0}, {MissionOutcome{5, 1234}, MissionOutcome{500}}, nullptr, ""};
  testing::HeadlessGame game;
  game->recordsPath = recordsPath.string();
  SceneFunctions scenes;
  scenes.opening = [](GameState&) {};
  int titles = 0;
  scenes.titleMenu = [&](GameState&, int) {
    // The first title starts mission 1, its clear stores 1234, and the 500 of mission 2 leads back
    // here for the second.
    if (++titles == 2) {
      RecordsFile stored;
      ReadRecords(stored, recordsPath);
      onDisk = stored.bestTimes[0][stored.difficulty];
    }
    return titles == 1 ? 0 : 4;
  };
  std::deque<MissionOutcome> missions(c.missions.begin(), c.missions.end());
  scenes.mission = [&](GameState& g, int) {
    g.missionResult = missions.front().result;
    g.play.missionClock = missions.front().clock;
    missions.pop_front();
    return 0;
  };
  // The script reaches only the opening, title and mission scenes, so the others can stay unset.
  RunSequencer(*game, scenes);
  EXPECT_EQ(onDisk, 1234);
}

}  // namespace
}  // namespace dusk
