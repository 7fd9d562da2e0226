// The result screen: bonus formulas, the table texts, counting into the score and the state
// machine of the cleared and the game-over forms.

#include "game/play/results.h"

#include <gtest/gtest.h>

#include <string>

#include "game/play/play_steps.h"
#include "tests/play/play_fixture.h"

namespace dusk::test {
namespace {

// Checks the scoring of a finished mission and the screen that shows it. The formula cases call
// the bonus functions directly. The other tests build an empty map, start a PlayFixture on it and
// work on its PlayState, writing ship counters, clock or setup values after Start, because
// ComputeResults and StartResultSequence work from what is there when they are called. StepResult
// then advances the screen one frame at a time, and s.result.state shows how far it has come: 4
// while bonuses are counted, 6 while a game over waits for a press, 5 and 7 while each form
// closes.
struct BonusCase {
  const char* name;
  int32_t value, expected;
};

class BonusFormulas : public ::testing::TestWithParam<BonusCase> {};

// The bonus functions have already run when this body starts: their results are stored in the case
// while gtest builds the parameter list.
TEST_P(BonusFormulas, Compute) { EXPECT_EQ(GetParam().value, GetParam().expected); }

// Hit rate, energy and hit points scale to 20000, time to 30000 by the share of par left. The
// clock runs at 60 ticks a second, so a par of 100 is 6000 ticks and a clock of 3000 gives 30000 *
// 3000 / 6000 = 15000. Fractions are dropped: 50 of 150 hit points gives 6666. The huge par is
// 120,000,000 ticks, whose product with 30000 does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, BonusFormulas,
    ::testing::Values(BonusCase{"hit rate 30 of 40", HitRateBonus(40, 30), 15000},
                      BonusCase{"never fired", HitRateBonus(0, 0), 0},
                      BonusCase{"finished on par", TimeBonus(100, 6000), 0},
                      BonusCase{"half the par", TimeBonus(100, 3000), 15000},
                      BonusCase{"over par", TimeBonus(100, 6001), 0},
                      BonusCase{"zero par", TimeBonus(0, 10), 0},
                      BonusCase{"huge par", TimeBonus(2000000, 60), 29999},
                      BonusCase{"full energy", EnergyBonus(10000), 20000},
                      BonusCase{"half energy", EnergyBonus(5000), 10000},
                      BonusCase{"full hit points", HitPointBonus(170, 170), 20000},
                      BonusCase{"a third", HitPointBonus(50, 150), 6666}),
    [](const auto& info) {
      std::string name = info.param.name;
      // gtest accepts only letters, digits and underscores in a parameter name, so spaces are
      // replaced. The cast is needed because isalnum is undefined for negative char values.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// The rules par time follows: a base per stage, seconds per enemy to fight, more per target.
struct ParCase {
  // Numbers of placements of each sort; items and hidden enemies must leave the par unchanged.
  int ordinary, targets, items, hidden;
  int32_t parSeconds;
};

class ParTime : public ::testing::TestWithParam<ParCase> {};

TEST_P(ParTime, GrowsWithTheWorkTheStageAsks) {
  const ParCase& c = GetParam();
  auto map = EmptyMap(32, 32);
  // Each sort gets its own row, so no two placements share a cell.
  for (int i = 0; i < c.ordinary; ++i) AddPlacement(*map, 2 + i, 5, {13});
  for (int i = 0; i < c.targets; ++i) AddPlacement(*map, 2 + i, 10, {13}, 3);
  for (int i = 0; i < c.items; ++i) AddPlacement(*map, 2 + i, 15, {123});
  for (int i = 0; i < c.hidden; ++i) AddPlacement(*map, 2 + i, 20, {13}, 0, 0, true);
  PlayFixture f;
  f.Start(*map);
  EXPECT_EQ(f.s().parSeconds, c.parSeconds);
}

// The base is 60 seconds, an ordinary enemy adds 5 and a target 15: three enemies and one target
// give 60 + 15 + 15 = 90, with or without the items and hidden enemies.
INSTANTIATE_TEST_SUITE_P(Stages, ParTime,
                         ::testing::Values(ParCase{0, 0, 0, 0, 60}, ParCase{4, 0, 0, 0, 80},
                                           ParCase{3, 1, 0, 0, 90}, ParCase{3, 1, 2, 2, 90},
                                           ParCase{0, 5, 0, 0, 135}));

// At the start only the visible enemy counts, 60 + 5 = 65. The hidden target adds its 15 when the
// first enemy's destruction brings it in, giving 80.
TEST(ParTime, CalledEnemiesAddTheirShareWhenTheyComeIn) {
  auto map = EmptyMap(32, 32);
  AddPlacement(*map, 5, 5, {13}, 2, 1);
  AddPlacement(*map, 9, 9, {13}, 3, 0, true);
  PlayFixture f;
  f.Start(*map);
  EXPECT_EQ(f.s().parSeconds, 65);
  // The hit points must be down to zero before OnEnemyHit, which then handles the hit as a kill.
  f.s().enemies.items[0].hitPoints = 0;
  OnEnemyHit(f.s(), 0);
  EXPECT_EQ(f.s().parSeconds, 80);
}

TEST(ResultTable, ShowsHitRatesAndTheMissionTime) {
  auto map = EmptyMap(16, 16);
  PlayFixture f;
  f.Start(*map, 1, true, 7);
  PlayState& s = f.s();
  s.ship.shotsFired[0] = 40;
  s.ship.hits[0] = 30;
  // 75123 / 60 is 1252.05 seconds, shown as 20:52.05. Par is 60 seconds, or 3600 ticks, so the
  // time bonus is 0.
  s.missionClock = 75123;
  s.parSeconds = 60;
  ComputeResults(s);
  const std::string text = s.result.text.text;
  EXPECT_NE(text.find("[mission A007A result]"), std::string::npos);
  EXPECT_NE(text.find("machine gun    I    A 75%AI +15000"), std::string::npos) << text;
  // A weapon that never fired shows "no use" instead of a percentage.
  EXPECT_NE(text.find("homing gun     I  no useI     +0"), std::string::npos);
  EXPECT_NE(text.find("mission time   I20:52.05I     +0"), std::string::npos);
  EXPECT_NE(text.find("energy bonus   I    A100%AI +20000"), std::string::npos);
  EXPECT_EQ(s.result.computedBonuses[0], 15000);
  EXPECT_EQ(s.replayMode, kReplayOff);
  EXPECT_EQ(s.result.active, kResultRunning);
  EXPECT_EQ(s.result.gameOver, 0);
}

// The "damage bonus" row: full 20,000 only with every hit point left, else in proportion.
struct DamageCase {
  int32_t hitPoints;  // of 250 (difficulty 1)
  // Both values are cut to whole numbers separately: 1 of 250 hit points shows 0% but still earns
  // 20000 / 250 = 80.
  int32_t bonus, percent;
  const char* row;
};

class DamageBonus : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageBonus, FollowsTheHitPointsLeft) {
  const DamageCase& c = GetParam();
  auto map = EmptyMap(16, 16);
  PlayFixture f;
  f.Start(*map, 1);
  PlayState& s = f.s();
  // The expected bonuses hold only for a maximum of 250, so the test stops here if that start
  // value changes.
  ASSERT_EQ(s.ship.maxHitPoints, 250);
  s.ship.hitPoints = c.hitPoints;
  ComputeResults(s);
  EXPECT_EQ(s.result.computedBonuses[kBonusHitPoints], c.bonus);
  EXPECT_EQ(s.result.hitPointPercent, c.percent);
  const std::string text = s.result.text.text;
  EXPECT_NE(text.find(c.row), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    HitPoints, DamageBonus,
    ::testing::Values(DamageCase{250, 20000, 100, "damage bonus   I    A100%AI +20000"},
                      DamageCase{100, 8000, 40, "damage bonus   I    A 40%AI  +8000"},
                      DamageCase{1, 80, 0, "damage bonus   I    A  0%AI    +80"},
                      DamageCase{0, 0, 0, "damage bonus   I    A  0%AI     +0"}));

// A new best time is announced (and its replay saved) only when the mission was faster than
// the stored best, or none is stored; a user map never sets one, nor does a watched replay
// (someone else's run, or one's own watched again).
struct RecordCase {
  const char* name;
  // A bestTime of -1 means none is stored; both times are in clock ticks.
  int32_t mission, bestTime, missionClock;
  bool newRecord;
  // Last and defaulted, so that cases without a watched replay can leave it out.
  int32_t watched = 0;
};

class NewRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(NewRecord, OnlyAFasterTimeBeatsTheBest) {
  const RecordCase& c = GetParam();
  auto map = EmptyMap(16, 16);
  PlayFixture f;
  f.Start(*map, 1, true, c.mission);
  PlayState& s = f.s();
  s.setup.bestTime = c.bestTime;
  s.setup.watched = c.watched;
  s.missionClock = c.missionClock;
  ComputeResults(s);
  // By state 2 the record has been decided. The bound of 2000 steps makes a stuck sequence fail at
  // the assertion below instead of looping forever.
  for (int i = 0; i < 2000 && s.result.state < 2; ++i) StepResult(s);
  ASSERT_EQ(s.result.state, 2);
  EXPECT_EQ(f.sounds.Played(kSoundNewRecord), c.newRecord);
  EXPECT_EQ(s.requests.saveBestReplay, c.newRecord ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Times, NewRecord,
                         ::testing::Values(RecordCase{"none_stored", 3, -1, 5000, true},
                                           RecordCase{"faster", 3, 5001, 5000, true},
                                           RecordCase{"equal_keeps_the_old", 3, 5000, 5000, false},
                                           RecordCase{"slower", 3, 4999, 5000, false},
                                           RecordCase{"user_map", kUserMission, -1, 5000, false},
                                           RecordCase{"watched_none_stored", 3, -1, 5000, false, 1},
                                           RecordCase{"watched_faster", 3, 5001, 5000, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Puts the result screen into the counting state with the given bonuses left.
void StartCounting(PlayState& s, std::initializer_list<int32_t> bonuses) {
  StartResultSequence(s, "x", 0);
  // Jumps straight to counting, skipping the states before it.
  s.result.state = 4;
  int i = 0;
  // Clears every slot first, so only the listed bonuses remain to be counted. The list must not be
  // longer than result.bonuses.
  for (int32_t& bonus : s.result.bonuses) bonus = 0;
  for (int32_t bonus : bonuses) s.result.bonuses[i++] = bonus;
}

TEST(ResultCounting, MovesAtMost500PerFrame) {
  auto map = EmptyMap(16, 16);
  PlayFixture f;
  f.Start(*map);
  PlayState& s = f.s();
  StartCounting(s, {1250});
  // The third step moves the remaining 250, and the fourth finds nothing left.
  const int32_t expected[] = {500, 1000, 1250, 1250};
  for (int32_t score : expected) {
    StepResult(s);
    EXPECT_EQ(s.score, score);
  }
}

TEST(ResultCounting, ReplayKeyOnlyOnceEverythingIsCounted) {
  auto map = EmptyMap(16, 16);
  PlayFixture f;
  f.Start(*map);
  PlayState& s = f.s();
  // The first step moves 500 and leaves 200, so the key is refused. The second moves the last 200
  // and accepts the key in that same step.
  StartCounting(s, {700});
  s.input.rKey = 1;
  StepResult(s);
  EXPECT_EQ(s.result.state, 4);
  EXPECT_EQ(s.input.rKey, 0);  // used up every frame
  s.input.rKey = 1;
  StepResult(s);
  EXPECT_EQ(s.result.state, 5);
  EXPECT_EQ(s.result.replayRequest, 1);
  for (int i = 0; i < 131; ++i) StepResult(s);
  EXPECT_EQ(s.result.active, kResultFinished);
  // Once active is kResultFinished, state holds the player's choice instead of a step of the
  // sequence.
  EXPECT_EQ(s.result.state, kResultWatchReplay);
}

TEST(ResultCounting, UserMapIgnoresTheReplayKeys) {
  auto map = EmptyMap(16, 16);
  PlayFixture f;
  f.Start(*map, 1, true, kUserMission);
  PlayState& s = f.s();
  // With no bonuses left the keys would count at once, so only the user mission can be what blocks
  // them.
  StartCounting(s, {});
  s.input.rKey = 1;
  s.input.sKey = 1;
  StepResult(s);
  EXPECT_EQ(s.result.state, 4);
  EXPECT_EQ(s.requests.saveReplayDialog, 0);
  s.input.fire1 = 1;
  StepResult(s);
  EXPECT_EQ(s.result.state, 5);
}

// fadeOut is the expected music request: 1 when the score does not beat the lowest ranked one, 0
// when it does.
struct GameOverCase {
  int32_t score, lowestRanking;
  int fadeOut;
};

class GameOverScreen : public ::testing::TestWithParam<GameOverCase> {};

TEST_P(GameOverScreen, WaitsForAPressAndFadesWhenNotRanked) {
  auto map = EmptyMap(16, 16);
  PlayFixture f;
  f.Start(*map);
  PlayState& s = f.s();
  s.setup.lowestRankingScore = GetParam().lowestRanking;
  s.score = GetParam().score;
  StartResultSequence(s, "game over", 1);
  EXPECT_STREQ(s.requests.music, "bgm02.ogg");
  for (int i = 0; i < 2000 && s.result.state != 6; ++i) StepResult(s);
  ASSERT_EQ(s.result.state, 6);
  // The replay key must not end the wait, even after 50 frames; only the fire press below does.
  s.input.rKey = 1;
  for (int i = 0; i < 50; ++i) StepResult(s);
  EXPECT_EQ(s.result.state, 6);
  s.input.fire1 = 1;
  StepResult(s);
  EXPECT_EQ(s.result.state, 7);
  EXPECT_EQ(s.requests.musicFadeOut, GetParam().fadeOut);
  for (int i = 0; i < 161; ++i) StepResult(s);
  EXPECT_EQ(s.result.active, kResultFinished);
  EXPECT_EQ(s.result.state, kResultGameOver);
}

// A score equal to the lowest ranked one is not ranked, so 10000 fades the music and 10001 keeps
// it playing.
INSTANTIATE_TEST_SUITE_P(Scores, GameOverScreen,
                         ::testing::Values(GameOverCase{10000, 10000, 1},
                                           GameOverCase{10001, 10000, 0},
                                           GameOverCase{0, 10000, 1}));

}  // namespace
}  // namespace dusk::test
