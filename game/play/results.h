#pragma once
// The mission's result screen: bonuses, the counting into the score and its state machine.

#include <cstdint>

#include "game/play/flying_text.h"

namespace dusk {

inline constexpr int kBonusCount = 8;
enum BonusIndex : int32_t { kBonusTime = 5, kBonusEnergy = 6, kBonusHitPoints = 7 };

enum ResultActive : int32_t { kResultInactive = 0, kResultRunning = 1, kResultFinished = 2 };
// Final result states, read by the scene sequencer as the mission result.
inline constexpr int32_t kResultCleared = 5;
inline constexpr int32_t kResultGameOver = 7;
inline constexpr int32_t kResultWatchReplay = 99;

struct ResultSequence {
  int32_t active = kResultInactive;
  int32_t state = 0;
  int32_t gameOver = 0;
  int32_t timer = 0;
  int32_t frameCount = 0;
  int32_t blink = 0;
  FlyingText text;
  int32_t bonuses[kBonusCount] = {};          // left to count into the score
  int32_t computedBonuses[kBonusCount] = {};  // as computed, for the summary
  char hitRateTexts[5][16] = {};
  int32_t replayRequest = 0;
  // Filled by ComputeResults for the tables.
  int32_t missionClock = 0;
  int32_t energyPercent = 0;
  int32_t hitPointPercent = 0;
};

// The result screen waits for fire button 1 in these states; headless runs (dusksim, the
// timedemo, the ghost's timing) press it there.
inline bool ResultWaitsForPress(const ResultSequence& result) {
  return result.active == kResultRunning &&
         (result.state == 3 || result.state == 4 || result.state == 6);
}

struct PlayState;

// Par time rule: every stage has a base par of kParBaseSeconds, and every enemy created during
// the mission (by the stage loader or by a defeat code) that is neither a supply item nor a
// dormant placement adds kParSecondsPerEnemy, a clear target kParSecondsPerTarget more. So the
// time bonus scales with the work the stage asks for: a mission cleared in half its par earns
// half of the 30,000 time bonus.
inline constexpr int32_t kParBaseSeconds = 60;
inline constexpr int32_t kParSecondsPerEnemy = 5;
inline constexpr int32_t kParSecondsPerTarget = 10;

// Bonus formulas (integer divisions truncate toward zero).
int32_t HitRateBonus(int32_t shots, int32_t hits);
int32_t TimeBonus(int32_t parSeconds, int32_t missionClock);
int32_t EnergyBonus(int32_t energy);
int32_t HitPointBonus(int32_t hitPoints, int32_t maxHitPoints);

// Turns the mission's statistics into the result table and starts the result sequence
// (called when the completion banner has shown for 100 frames). Stops replay recording.
void ComputeResults(PlayState& state);

// Starts the result sequence with `text`; gameOver 1 is the shorter failure form.
void StartResultSequence(PlayState& state, const char* text, int32_t gameOver);

// One frame of the result sequence (only while it runs).
void StepResult(PlayState& state);

// Whether the mission just cleared beats the stored best time of its mission and difficulty
// (none stored counts as beaten). Never for a user map, a failed mission or a watched replay.
bool IsNewBestTime(const PlayState& state);

enum class ResultTable { kFirst, kWaiting, kCounting, kFinal };
// Formats one of the result tables from the state's current bonuses and score.
void FormatResultTable(const PlayState& state, ResultTable table, char* out, int size);

}  // namespace dusk
