#pragma once
// The gameplay groups of the game state: the mission world (stage map, ship, enemies, shots,
// effects, banners, background stars), the results, the cheat state and the mission's
// counters. The game shell embeds one of these; dusksim, tests and benchmarks own their own.
// No allocation happens during play: every list is a fixed array with a count.

#include <cstdint>

#include "game/play/banner.h"
#include "game/play/cheats.h"
#include "game/play/enemy.h"
#include "game/play/play_input.h"
#include "game/play/play_random.h"
#include "game/play/player_ship.h"
#include "game/play/projectiles.h"
#include "game/play/results.h"
#include "shared/stagemap/stage_map.h"

namespace dusk {

struct SoundRequests;

inline constexpr int32_t kUserMission = 999;
inline constexpr int kStarSlots = 1536;  // ((256 + 256) / 2) * 6
// The replay buffer holds 99 minutes; the time limit ends a mission 2 frames before that.
inline constexpr int32_t kReplayFrames = 356400;
inline constexpr int32_t kMissionTimeLimit = kReplayFrames - 2;

enum ReplayMode : int32_t { kReplayOff = -1, kReplayRecording = 0, kReplayPlayback = 1 };

// What the shell knows when a mission starts.
struct MissionSetup {
  int32_t mission = 1;     // 1..26, or kUserMission
  int32_t difficulty = 1;  // 0 easy .. 4 inferno
  int32_t startScore = 0;
  int32_t bestTime = -1;  // best time of this mission and difficulty in frames; -1 none
  int32_t lowestRankingScore = 10000;
  int32_t demo = 0;
  // A replay being watched (a file, a demo, the mission just played): it earns no best time,
  // so its result screen announces none and asks for no best replay.
  int32_t watched = 0;
};

struct Star {
  int32_t x = 0, y = 0, depth = 0, kind = 0;
};

// Requests for the shell that are not sounds; it reads and clears them after each frame.
struct MissionRequests {
  const char* music = nullptr;  // background music file to switch to
  int32_t musicFadeOut = 0;
  int32_t saveBestReplay = 0;    // new best time: start the best-replay saver
  int32_t saveReplayDialog = 0;  // S key on the result screen
};

struct PlayState {
  MissionSetup setup;
  StageMap map;
  int32_t worldWidth = 32, worldHeight = 32;
  float worldWidthF = 32.0f, worldHeightF = 32.0f;

  PlayerShip ship;
  EnemyList enemies;
  PlayerShotList playerShots;
  EnemyShotList enemyShots;
  EffectList effects;
  HitMarkerList hitMarkers;
  Star stars[kStarSlots];
  int32_t starCount = 0;

  Banner banner;
  ResultSequence result;
  CheatState cheats;  // lives for the program run; StartMission keeps it
  PlayInput input;

  int32_t missionClock = 0;  // ship.ended is the mission-over flag
  int32_t score = 0;
  int32_t remainingTargets = 0;
  int32_t penaltyCount = 0;
  int32_t defeatTally = 0;
  int32_t parSeconds = 0;
  int32_t completionShown = 0;
  int32_t lowHitPointBlink8 = 0, lowHitPointBlink60 = 0;
  int32_t lowEnergyBlink = 0;
  int32_t minuteCounter = 0;
  int32_t replayMode = kReplayOff;
  int32_t gameplayRan = 0;  // the gameplay step ran in the last mission frame

  PlayRandom random;
  MissionRequests requests;
  SoundRequests* sounds = nullptr;  // where sound requests go; null plays nothing
};

}  // namespace dusk
