/*
 * Sets up a mission in a PlayState and advances it one frame at a time. StartMission clears the
 * old world, applies the difficulty, installs the stage, opens the start banner and scatters the
 * stars. StepMission then checks the time limit, runs the clock and the gameplay step, and moves
 * the banner and result sequence on until the result is finished. Running out of time and retiring
 * both go through StartGameOver, with ship.ended keeping either from failing a mission that is
 * already over.
 */
#include "game/play/mission.h"

#include <cstdio>
#include <utility>

#include "game/play/banner_steps.h"
#include "game/play/fast_math.h"
#include "game/play/play_steps.h"
#include "game/play/playfield.h"
#include "game/play/stage_loader.h"

namespace dusk {

namespace {

constexpr int32_t kStarsPerCell = 6;
constexpr int32_t kLowEnergy = 2500;
// Each non-empty line here and in kRetireText is padded to 27 characters, so both texts fill the
// same columns.
constexpr const char* kTimeOverText =
    "missions failed !!         \nspecified time was over    \n\n       --game over--       \n\n"
    "                  try again";
constexpr const char* kRetireText =
    "missions failed !!         \nretire-selects purposely   \n\n       --game over--       \n\n"
    "                  try again";

// A fixed seed per mission and difficulty: the same input always plays out the same way.
uint32_t MissionSeed(const MissionSetup& setup) {
  // Unsigned arithmetic wraps instead of overflowing. Mission 1 at difficulty 1 gives 0x5EED1234 ^
  // 0x9E3779B1 ^ 0x01000000 = 0xC1DA6B85.
  return 0x5EED1234u ^ (static_cast<uint32_t>(setup.mission) * 2654435761u) ^
         (static_cast<uint32_t>(setup.difficulty) << 24);
}

// Fields not assigned here, such as cheats, replayMode and the cursor, carry over from the
// previous mission. Lists are emptied through their counts alone, so old records remain in the
// arrays.
void ResetMissionWorld(PlayState& state) {
  state.ship = PlayerShip{};
  state.enemies.count = 0;
  state.playerShots.count = 0;
  state.enemyShots.count = 0;
  state.effects.count = 0;
  state.hitMarkers.count = 0;
  state.starCount = 0;
  state.banner.active = 0;
  state.banner.phase = 0;
  state.result.active = kResultInactive;
  state.result.state = 0;
  state.result.replayRequest = 0;
  for (int i = 0; i < kBonusCount; ++i)
    state.result.bonuses[i] = state.result.computedBonuses[i] = 0;
  state.missionClock = 0;
  state.remainingTargets = 0;
  state.penaltyCount = 0;
  state.defeatTally = 0;
  state.parSeconds = kParBaseSeconds;
  state.completionShown = 0;
  state.lowHitPointBlink8 = state.lowHitPointBlink60 = 0;
  state.lowEnergyBlink = 0;
  state.minuteCounter = 0;
  state.gameplayRan = 0;
  state.requests = MissionRequests{};
  state.input.fire1 = state.input.fire2 = 0;
  state.input.weaponSelector = 0;
  state.input.rKey = state.input.sKey = 0;
}

// Must follow ResetMissionWorld, which replaces the whole ship and would wipe these values.
void SetDifficultyValues(PlayState& state) {
  PlayerShip& ship = state.ship;
  const int32_t d = state.setup.difficulty;
  ship.maxHitPoints = ship.hitPoints = MaxHitPointsFor(d);
  ship.energy = kMaxEnergy;
  for (int32_t& stock : ship.stocks) stock = kUnlimitedStock;
  ship.stocks[kWeaponHomingGun] = ship.stocks[kWeaponMissile] = SpecialStockFor(d);
}

void InstallStage(PlayState& state, const StageMap& map) {
  state.map = map;
  // Sizes, start cell and placements are read below from the sanitized copy, not from the caller's
  // map.
  SanitizeStageMap(state.map);
  state.worldWidth = state.map.width * kCellPixels;
  state.worldHeight = state.map.height * kCellPixels;
  state.worldWidthF = static_cast<float>(state.worldWidth);
  state.worldHeightF = static_cast<float>(state.worldHeight);
  // Middle column and bottom pixel row of the start cell: cell (3, 5) gives (112, 191).
  state.ship.x = static_cast<float>(state.map.startX * 32 + 16);
  state.ship.y = static_cast<float>(state.map.startY * 32 + 31);
  state.ship.vx = 0.0f;
  state.ship.vy = 0.01f;
  for (int32_t i = 0; i < state.map.placementCount; ++i) CreateEnemy(state, i, 0);
}

// Scatters the background stars over the world, deepest first.
void ScatterStars(PlayState& state) {
  const int32_t w = state.map.width, h = state.map.height;
  // The sum is halved in integers first: a 100 x 51 map gives 75 * 6 = 450 stars. 256 x 256 gives
  // 1536, exactly kStarSlots, and anything larger is cut to that.
  int32_t count = (w + h) / 2 * kStarsPerCell;
  if (count > kStarSlots) count = kStarSlots;
  PlayRandom& random = state.random;
  for (int32_t i = 0; i < count; ++i) {
    Star& star = state.stars[i];
    star.x = (NextRandom(random) % w) * 32 + (NextRandom(random) & 31);
    star.y = (NextRandom(random) % h) * 32 + (NextRandom(random) & 31);
    star.depth = NextRandom(random) % 6 + 2;
    // Depth is 2..7, and dividing by it packs deeper stars into a smaller area: x = 3200 at depth
    // 4 becomes 800.
    star.x /= star.depth;
    star.y /= star.depth;
    star.kind = NextRandom(random) & 7;
  }
  const int32_t n = count - 1;
  for (int32_t i = 0; i < n; ++i)
    for (int32_t j = i; j < n; ++j)
      if (state.stars[j].depth < state.stars[j + 1].depth)
        std::swap(state.stars[j], state.stars[j + 1]);
  state.starCount = count;
}

void StepBlinkCounters(PlayState& state) {
  const PlayerShip& ship = state.ship;
  // The quarter is an integer and the test is strict: with a maximum of 1000, 249 blinks and 250
  // does not. Recovering zeroes both counters, so the next warning starts its cycle afresh.
  if (ship.hitPoints < ship.maxHitPoints / 4) {
    state.lowHitPointBlink8 = (state.lowHitPointBlink8 + 1) % 8;
    state.lowHitPointBlink60 = (state.lowHitPointBlink60 + 1) % 60;
  } else {
    state.lowHitPointBlink8 = state.lowHitPointBlink60 = 0;
  }
  state.lowEnergyBlink = ship.energy < kLowEnergy ? (state.lowEnergyBlink + 1) % 60 : 0;
  state.minuteCounter = state.minuteCounter >= 60 ? 0 : state.minuteCounter + 1;
}

}  // namespace

// The order matters: the reset clears the ship and the requests, so difficulty values, music and
// start position come after it, and the generator is seeded before ScatterStars draws from it.
void StartMission(PlayState& state, const MissionSetup& setup, const StageMap& map) {
  BuildFastMathTables();  // done once per process; the shell has usually done it already
  state.setup = setup;
  ResetMissionWorld(state);
  SetDifficultyValues(state);
  state.score = setup.startScore;
  state.requests.music = MissionMusic(setup.mission);
  SeedPlayRandom(state.random, MissionSeed(setup));
  InstallStage(state, map);
  char text[64];
  if (setup.mission == kUserMission)
    std::snprintf(text, sizeof text, "mission\nenhance\n start ");
  else
    std::snprintf(text, sizeof text, "mission\n  A%03dA  \n start ", setup.mission);
  StartBanner(state, text, kBannerStart);
  ScatterStars(state);
}

bool MissionClockRuns(const PlayState& state) {
  return (state.banner.active == 0 || state.banner.phase == 5) && state.result.state < 6;
}

// Unlike the clock, gameplay goes on through every phase of the completion banner, so in phase 2
// of it the world moves while the time stands still. A banner with active at 2 stops gameplay
// whatever its kind or phase.
bool GameplayStepRuns(const PlayState& state) {
  const Banner& banner = state.banner;
  return (banner.active == 0 || banner.phase == 5 || banner.kind == kBannerCompletion) &&
         state.result.state < 6 && banner.active != 2;
}

MissionStep StepMission(PlayState& state) {
  if (state.missionClock >= kMissionTimeLimit && !state.ship.ended)
    StartGameOver(state, kTimeOverText);
  // Advanced before UpdatePlayfield, so gameplay sees the new clock value.
  if (MissionClockRuns(state)) ++state.missionClock;
  state.gameplayRan = GameplayStepRuns(state) ? 1 : 0;
  if (state.gameplayRan) UpdatePlayfield(state);
  // A stage whose targets are all gone (or that never had any) is complete.
  if (state.remainingTargets <= 0 && state.banner.active == 0) {
    // Checked after UpdatePlayfield, so the banner can open in the frame that removes the last
    // target, and StepBanner below already steps it. A stage without targets waits for the start
    // banner to go.
    char text[64];
    if (state.setup.mission == kUserMission)
      std::snprintf(text, sizeof text, " mission \n enhance\ncomplete!!");
    else
      std::snprintf(text, sizeof text, " mission \n   A%03dA   \ncomplete!!", state.setup.mission);
    StartBanner(state, text, kBannerCompletion);
  }
  StepBanner(state);
  StepResult(state);
  if (state.result.active == kResultFinished) return MissionStep::kFinished;
  StepBlinkCounters(state);
  return MissionStep::kContinue;
}

int32_t MissionResult(const PlayState& state) { return state.result.state; }

void RetireMission(PlayState& state) {
  if (!state.ship.ended) StartGameOver(state, kRetireText);
}

// Does not test ship.ended itself; both callers here do so first, since another call would restart
// the end timer and the result sequence.
void StartGameOver(PlayState& state, const char* text) {
  PlaySound(state, kSoundShipDestroyed, 0);
  state.ship.ended = 1;
  state.ship.endTimer = 0;
  StartResultSequence(state, text, 1);
  SpawnEffect(state, 0, 0, kEffectExplosion, 0, 0, 0);
}

const char* MissionMusic(int32_t mission) {
  // Tested first, or mission 26 would fall through to the last line, which serves 18 to 25 and
  // kUserMission. The names are string literals, so the pointer kept in requests.music stays
  // valid.
  if (mission == 26) return "bgm06.ogg";
  if (mission < 9) return "bgm01.ogg";
  if (mission <= 17) return "bgm07.ogg";
  return "bgm08.ogg";
}

}  // namespace dusk
