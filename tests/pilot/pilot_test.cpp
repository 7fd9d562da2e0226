// The autopilot on small stages built in code: it clears them through the player's input only,
// and its route field measures what a hand count of the cells gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "game/pilot/pacing.h"
#include "game/pilot/pilot.h"
#include "game/pilot/pilot_run.h"
#include "game/pilot/route_field.h"
#include "tests/play/play_fixture.h"

namespace dusk {
namespace {

using test::AddPlacement;
using test::EmptyMap;
using test::FillCells;

constexpr int32_t kRock = 2;         // a solid block for the ship and for shots
constexpr int kDepot = 0;            // ground body that stands still
constexpr int kAirFixed = 13;        // air body that hangs still
constexpr int kNormalGun = 34;       // bullet 1, bursts of 2
constexpr int kTargetCode = 3;
constexpr int32_t kFrameLimit = 60 * 60 * 3;

// A closed room of `width` x `height` cells with a rock frame one cell thick.
std::unique_ptr<StageMap> Room(int32_t width, int32_t height) {
  auto map = EmptyMap(width, height);
  FillCells(*map, 0, 0, width - 1, 0, kRock);
  FillCells(*map, 0, height - 1, width - 1, height - 1, kRock);
  FillCells(*map, 0, 0, 0, height - 1, kRock);
  FillCells(*map, width - 1, 0, width - 1, height - 1, kRock);
  return map;
}

PilotRunReport Fly(const StageMap& map, int32_t difficulty = 1,
                   PilotSkill skill = PilotSkill::kExpert, uint32_t seed = 1) {
  auto state = std::make_unique<PlayState>();
  MissionSetup setup;
  setup.mission = kUserMission;
  setup.difficulty = difficulty;
  return RunPilotMission(*state, setup, map, kFrameLimit, skill, seed);
}

// A room with a floor, a depot on it and a gun that hangs in the air and shoots back.
std::unique_ptr<StageMap> GunRoom() {
  auto map = Room(24, 12);
  map->startX = 3;
  map->startY = 9;
  FillCells(*map, 1, 10, 22, 10, kRock);
  AddPlacement(*map, 18, 9, {kDepot}, kTargetCode);
  AddPlacement(*map, 12, 3, {kAirFixed, kNormalGun}, kTargetCode);
  return map;
}

class EverySkill : public ::testing::TestWithParam<PilotSkill> {};

TEST_P(EverySkill, ClearsASmallRoomWithTwoTargets) {
  const PilotRunReport report = Fly(*GunRoom(), 1, GetParam());
  EXPECT_EQ(report.outcome, PilotOutcome::kCleared);
  EXPECT_GT(report.hits[kWeaponMachineGun], 0);
  EXPECT_GT(report.hitPoints, 0);
}

TEST_P(EverySkill, SendsOnlyWhatAPlayerCan) {
  auto map = Room(24, 12);
  map->startX = 3;
  map->startY = 9;
  AddPlacement(*map, 18, 4, {kAirFixed, kNormalGun}, kTargetCode);
  auto state = std::make_unique<PlayState>();
  MissionSetup setup;
  setup.mission = kUserMission;
  StartMission(*state, setup, *map);
  PilotPtr pilot = CreatePilot(GetParam(), 2);
  ResetPilot(*pilot, *state);
  const auto before = std::make_unique<PlayState>();
  for (int frame = 0; frame < 2000; ++frame) {
    std::memcpy(before.get(), state.get(), sizeof(PlayState));
    const PilotCommand command = DecidePilot(*pilot, *state);
    // Deciding reads the mission and leaves it exactly as it was.
    ASSERT_EQ(0, std::memcmp(before.get(), state.get(), sizeof(PlayState))) << "frame " << frame;
    ASSERT_GE(command.cursorX, 0);
    ASSERT_LT(command.cursorX, 1024);
    ASSERT_GE(command.cursorY, 0);
    ASSERT_LT(command.cursorY, 768);
    ASSERT_TRUE(command.fire1 == 0 || command.fire1 == 1);
    ASSERT_TRUE(command.fire2 == 0 || command.fire2 == 1);
    ASSERT_GE(command.weapon, 0);
    ASSERT_LE(command.weapon, 4);
    ApplyPilotCommand(command, state->input);
    if (StepMission(*state) == MissionStep::kFinished) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Skills, EverySkill,
                         ::testing::Values(PilotSkill::kNovice, PilotSkill::kAverage,
                                           PilotSkill::kExpert));

TEST(HumanPilot, SameSeedFliesTheSameRunAndMissesMoreThanTheExpert) {
  const auto map = GunRoom();
  const PilotRunReport first = Fly(*map, 1, PilotSkill::kNovice, 7);
  const PilotRunReport again = Fly(*map, 1, PilotSkill::kNovice, 7);
  EXPECT_EQ(first.framesRun, again.framesRun);
  EXPECT_EQ(first.hitPoints, again.hitPoints);
  EXPECT_EQ(first.shots[kWeaponMachineGun], again.shots[kWeaponMachineGun]);
  const PilotRunReport expert = Fly(*map);
  const auto accuracy = [](const PilotRunReport& r) {
    return static_cast<float>(r.hits[kWeaponMachineGun]) /
           static_cast<float>(std::max(1, r.shots[kWeaponMachineGun]));
  };
  EXPECT_LT(accuracy(first), accuracy(expert));
  EXPECT_GT(first.clearFrames, expert.clearFrames);
}

TEST(HumanPilot, SwingsTheOneCursorAtAHandsSpeed) {
  const auto map = GunRoom();
  auto state = std::make_unique<PlayState>();
  MissionSetup setup;
  setup.mission = kUserMission;
  StartMission(*state, setup, *map);
  PilotPtr pilot = CreatePilot(PilotSkill::kAverage, 5);
  ResetPilot(*pilot, *state);
  const float limit = ProfileOf(PilotSkill::kAverage).handTurnDegrees;
  float lastHeading = 0.0f;
  bool haveLast = false;
  int fired = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    const PilotCommand command = DecidePilot(*pilot, *state);
    const float dx = static_cast<float>(command.cursorX - 512);
    const float dy = static_cast<float>(command.cursorY - 384);
    // Headings of a cursor close to the centre jump by the pixels' rounding alone.
    if (std::sqrt(dx * dx + dy * dy) >= 60.0f) {
      const float heading = std::atan2(dx, dy) * 57.29578f;
      if (haveLast) {
        float turn = std::fabs(heading - lastHeading);
        if (turn > 180.0f) turn = 360.0f - turn;
        ASSERT_LE(turn, limit + 1.5f) << "frame " << frame;
      }
      lastHeading = heading;
    }
    haveLast = std::sqrt(dx * dx + dy * dy) >= 60.0f;
    fired += command.fire1;
    ApplyPilotCommand(command, state->input);
    if (StepMission(*state) == MissionStep::kFinished) break;
  }
  EXPECT_GT(fired, 0);
}

TEST(Pacing, EmptyFramesAndTheLongestStretchAndHits) {
  auto map = Room(64, 12);
  map->startX = 3;
  map->startY = 9;
  AddPlacement(*map, 50, 5, {kAirFixed});  // far beyond the screen's half width of 16 cells
  test::PlayFixture f;
  f.Start(*map);
  PlayState& s = f.s();
  PacingMeter meter;
  for (int frame = 0; frame < 30; ++frame) CountPacingFrame(meter, s);
  s.enemies.items[0].x = s.ship.x + 100;  // now in view
  for (int frame = 0; frame < 10; ++frame) CountPacingFrame(meter, s);
  s.enemies.items[0].x = s.ship.x + 1000;  // out of view again (the world wraps at 2048)
  for (int frame = 0; frame < 20; ++frame) CountPacingFrame(meter, s);
  s.ship.hitPoints -= 5;
  CountPacingFrame(meter, s);
  EXPECT_EQ(meter.playFrames, 61);
  EXPECT_EQ(meter.emptyFrames, 51);
  EXPECT_FLOAT_EQ(LongestEmptySeconds(meter), 30.0f / 60.0f);
  EXPECT_EQ(meter.hitsTaken, 1);
  EXPECT_NEAR(HitsPerMinute(meter), 60.0f * 60.0f / 61.0f, 1e-3f);
}

TEST(Pilot, ClimbsAShaftAgainstGravity) {
  // The start lies at the foot of a shaft two cells wide; the target hangs in a chamber at
  // its top, out of sight from below past a dog-leg.
  auto map = EmptyMap(20, 40);
  FillCells(*map, 0, 0, 19, 39, kRock);
  FillCells(*map, 2, 34, 8, 37, 0);    // starting hall
  FillCells(*map, 5, 12, 6, 33, 0);    // the shaft
  FillCells(*map, 7, 12, 12, 13, 0);   // dog-leg to the right
  FillCells(*map, 11, 3, 17, 11, 0);   // the chamber
  map->startX = 3;
  map->startY = 37;
  AddPlacement(*map, 15, 5, {kAirFixed}, kTargetCode);
  const PilotRunReport report = Fly(*map);
  EXPECT_EQ(report.outcome, PilotOutcome::kCleared);
  EXPECT_LT(report.clearFrames, 60 * 60);
}

TEST(RouteField, CountsCellsAlongACorridorAndAroundACorner) {
  // A corridor three cells high; the middle row touches no rock, so each step costs 32.
  auto map = Room(12, 5);
  auto state = std::make_unique<PlayState>();
  MissionSetup setup;
  setup.mission = kUserMission;
  StartMission(*state, setup, *map);
  RouteField field;
  BuildRouteGrid(*state, field);
  RouteSeed seed{1, 2, 0.0f};
  SolveRoute(field, &seed, 1);
  // (2,2) and (3,2) sit beside no rock: 32 each; (1,2) itself is beside the wall.
  EXPECT_FLOAT_EQ(RouteCostOfCell(field, 3, 2), 64.0f);
  // Row 1 touches the top wall: entering it costs 32 x 2.5, cheaper through (2,2) than by
  // the diagonal (45.25 x 2.5).
  EXPECT_FLOAT_EQ(RouteCostOfCell(field, 2, 1), 32.0f + 32.0f * 2.5f);
  EXPECT_GE(RouteCostOfCell(field, 0, 0), kUnreached);  // rock is never reached
}

TEST(RouteField, ClearLineStopsAtRock) {
  // Wide enough that the straight line is shorter than the way round through the wrap.
  auto map = Room(24, 6);
  FillCells(*map, 6, 1, 6, 3, kRock);
  auto state = std::make_unique<PlayState>();
  MissionSetup setup;
  setup.mission = kUserMission;
  StartMission(*state, setup, *map);
  EXPECT_FALSE(ClearLine(*state, 2 * 32 + 16, 2 * 32 + 16, 9 * 32 + 16, 2 * 32 + 16));
  EXPECT_TRUE(ClearLine(*state, 2 * 32 + 16, 4 * 32 + 16, 9 * 32 + 16, 4 * 32 + 16));
}

}  // namespace
}  // namespace dusk
