/*
 * Turns the mission's statistics into bonuses, shows them as a text table and counts them into the
 * score. ComputeResults fills the ResultSequence inside PlayState and starts it; StepResult then
 * advances it one frame at a time. A cleared mission runs through states 0 to 5, while a game over
 * goes 0, 1, 6, 7. The bonuses array holds what is still to be counted, so each newly formatted
 * table shows the bonuses shrinking as the score grows.
 */
#include "game/play/results.h"

#include <cstdio>
#include <cstdlib>

#include "game/play/play_state.h"
#include "game/play/play_steps.h"

namespace dusk {

namespace {

constexpr int32_t kHitRateBonusMax = 20000;
constexpr int32_t kTimeBonusMax = 30000;
constexpr int32_t kEnergyBonusMax = 20000;
constexpr int32_t kHitPointBonusMax = 20000;
constexpr int32_t kCountStep = 500;
constexpr const char* kMusicGameOver = "bgm02.ogg";

constexpr const char* kRule = "LLLLLLLLLLLLLLLXLLLLLLLLXLLLLLLL\n";

bool IsUserMission(const PlayState& state) { return state.setup.mission == kUserMission; }

int32_t BonusSum(const ResultSequence& result) {
  int64_t sum = 0;
  for (int32_t bonus : result.bonuses) sum += bonus;
  return static_cast<int32_t>(sum);
}

bool AllBonusesCounted(const ResultSequence& result) {
  for (int32_t bonus : result.bonuses)
    if (bonus != 0) return false;
  return true;
}

// Moves up to 500 points of the first bonus left into the score.
void CountBonusStep(PlayState& state) {
  for (int32_t& bonus : state.result.bonuses) {
    if (bonus == 0) continue;
    // Works for either sign: 1200 is moved as 500, 500, 200 and -700 as -500, -200. Only one bonus
    // is touched per call, so they empty in array order.
    int32_t moved = std::abs(bonus) < kCountStep ? bonus : (bonus > 0 ? kCountStep : -kCountStep);
    bonus -= moved;
    AddScore(state, moved);
    return;
  }
}

void Blink(ResultSequence& result) {
  // Runs 0, 2, ... 254 and back to 0, a cycle of 128 frames.
  result.blink += 2;
  if (result.blink > 255) result.blink = 0;
}

void SetTable(PlayState& state, ResultTable table) {
  char text[kFlyingTextCapacity];
  FormatResultTable(state, table, text, sizeof text);
  ReplaceFlyingText(state.result.text, text);
}

}  // namespace

bool IsNewBestTime(const PlayState& state) {
  if (IsUserMission(state) || state.setup.watched || state.result.gameOver) return false;
  // Strictly less, so equalling the stored time is not a new best.
  return state.setup.bestTime == -1 || state.missionClock < state.setup.bestTime;
}

int32_t HitRateBonus(int32_t shots, int32_t hits) {
  if (shots == 0) return 0;
  // For example 30 hits from 40 shots give 15000. The product is formed in 64 bits because it
  // would pass the 32-bit range above 107374 hits.
  return static_cast<int32_t>(static_cast<int64_t>(hits) * kHitRateBonusMax / shots);
}

// Computed in 64 bits: long missions against a long par cannot overflow.
int32_t TimeBonus(int32_t parSeconds, int32_t missionClock) {
  // The clock runs at 60 ticks a second. A par of 120 seconds is 7200 ticks, so clearing in 1800
  // earns 5400 * 30000 / 7200 = 22500.
  int64_t par = static_cast<int64_t>(parSeconds) * 60;
  if (par <= 0 || par < missionClock) return 0;
  return static_cast<int32_t>((par - missionClock) * kTimeBonusMax / par);
}

int32_t EnergyBonus(int32_t energy) {
  if (energy == kMaxEnergy) return kEnergyBonusMax;
  return static_cast<int32_t>(static_cast<int64_t>(energy) * kEnergyBonusMax / kMaxEnergy);
}

int32_t HitPointBonus(int32_t hitPoints, int32_t maxHitPoints) {
  if (hitPoints == maxHitPoints) return kHitPointBonusMax;
  // Keeps a zero maximum from reaching the division below.
  if (maxHitPoints <= 0) return 0;
  return static_cast<int32_t>(static_cast<int64_t>(hitPoints) * kHitPointBonusMax / maxHitPoints);
}

void FormatResultTable(const PlayState& state, ResultTable table, char* out, int size) {
  const ResultSequence& result = state.result;
  const int32_t clock = result.missionClock;
  // Splits 60ths of a second: a clock of 5025 gives 1 minute, 23 seconds and 45 ticks, shown as
  // 01:23.75.
  const int32_t minutes = clock / 3600, seconds = (clock / 60) % 60;
  const int32_t hundredths = (clock % 60) * 100 / 60;
  char header[64];
  if (IsUserMission(state))
    std::snprintf(header, sizeof header, "[mission enhanced result]      ");
  else
    std::snprintf(header, sizeof header, "[mission A%03dA result]           ", state.setup.mission);
  const char* trailer = "";
  switch (table) {
    case ResultTable::kFirst:
      trailer = "\n\n ";
      break;
    case ResultTable::kWaiting:
      trailer = "\n\n                    next scene \n                    push button";
      break;
    case ResultTable::kCounting:
      trailer = "";
      break;
    case ResultTable::kFinal:
      trailer = IsUserMission(state)
                    ? "\n\n                    next mission\n                    push button"
                    : "\n\nreplay      r key   next mission\nreplay save s key   push button";
      break;
  }
  const int32_t* b = result.bonuses;
  // The arguments must stay in step with the format string. The clock and percentages come from
  // the copies made by ComputeResults, but the bonuses, their total and the score are read live,
  // so they change while counting. Output longer than size is cut and still terminated.
  std::snprintf(out, static_cast<size_t>(size),
                "%s\n\n\n               I        I      \nweapon summary Ihit rateI%s\n%s"
                "machine gun    I  %sI%+7d\nhoming gun     I  %sI%+7d\n"
                "space mine     I  %sI%+7d\na g missile    I  %sI%+7d\n"
                "2-way gun      I  %sI%+7d\n%s"
                "mission time   I%02d:%02d.%02dI%+7d\n"
                "energy bonus   I    A%3d%%AI%+7d\ndamage bonus   I    A%3d%%AI%+7d\n%s"
                "bonus total    I        I%+7d\n%sscore          I      %10d%s",
                header, table == ResultTable::kFirst ? "score" : " score", kRule,
                result.hitRateTexts[0], b[0], result.hitRateTexts[1], b[1], result.hitRateTexts[2],
                b[2], result.hitRateTexts[3], b[3], result.hitRateTexts[4], b[4], kRule, minutes,
                seconds, hundredths, b[kBonusTime], result.energyPercent, b[kBonusEnergy],
                result.hitPointPercent, b[kBonusHitPoints], kRule, BonusSum(result), kRule,
                state.score, trailer);
}

void ComputeResults(PlayState& state) {
  ResultSequence& result = state.result;
  const PlayerShip& ship = state.ship;
  for (int i = 0; i < kWeaponCount; ++i) {
    int32_t shots = ship.shotsFired[i], hits = ship.hits[i];
    if (shots == 0) {
      std::snprintf(result.hitRateTexts[i], sizeof result.hitRateTexts[i], "no use");
    } else {
      // Truncated, not rounded: 2 hits from 3 shots show as 66%.
      int32_t rate = static_cast<int32_t>(static_cast<int64_t>(hits) * 100 / shots);
      std::snprintf(result.hitRateTexts[i], sizeof result.hitRateTexts[i], "  A%3d%%A", rate);
    }
    result.bonuses[i] = HitRateBonus(shots, hits);
  }
  result.missionClock = state.missionClock;
  result.bonuses[kBonusTime] = TimeBonus(state.parSeconds, state.missionClock);
  result.bonuses[kBonusEnergy] = EnergyBonus(ship.energy);
  result.energyPercent = ship.energy * 100 / kMaxEnergy;
  result.bonuses[kBonusHitPoints] = HitPointBonus(ship.hitPoints, ship.maxHitPoints);
  result.hitPointPercent = ship.maxHitPoints > 0 ? ship.hitPoints * 100 / ship.maxHitPoints : 0;
  // Copied before the sequence starts, because CountBonusStep eats the bonuses down to zero.
  for (int i = 0; i < kBonusCount; ++i) result.computedBonuses[i] = result.bonuses[i];
  char text[kFlyingTextCapacity];
  FormatResultTable(state, ResultTable::kFirst, text, sizeof text);
  state.replayMode = kReplayOff;  // recording stops here
  StartResultSequence(state, text, 0);
}

void StartResultSequence(PlayState& state, const char* text, int32_t gameOver) {
  ResultSequence& result = state.result;
  result.gameOver = gameOver;
  if (gameOver) state.requests.music = kMusicGameOver;
  LayOutFlyingText(result.text, text, 30, 0.5f);
  // The layout counts the highlight toggles as letters: the 32 columns of the table would start
  // at x 16 and lose the last digit of the score column past the right edge.
  KeepFlyingTextOnScreen(result.text);
  // Only the sequence's own fields are reset. The bonuses and texts from ComputeResults are left
  // alone, as the later tables are built from them.
  result.active = kResultRunning;
  result.state = 0;
  result.timer = 0;
  result.frameCount = 0;
  result.blink = 0;
}

void StepResult(PlayState& state) {
  ResultSequence& result = state.result;
  if (result.active != kResultRunning) return;
  PlayInput& input = state.input;
  switch (result.state) {
    case 0:
      ++result.frameCount;
      if (StepFlyingLetters(result.text)) {
        result.state = 1;
        result.timer = 0;
      }
      break;
    case 1:
      ++result.timer;
      ++result.frameCount;
      // True on the 21st frame in this state. The best-time check sits on this transition, so it
      // runs once per sequence, and the game-over branch skips it.
      if (result.timer > 20) {
        result.timer = 0;
        if (result.gameOver) {
          result.state = 6;
          result.frameCount = 0;
        } else {
          result.state = 2;
          if (IsNewBestTime(state)) {
            PlaySound(state, kSoundNewRecord, 0);
            state.requests.saveBestReplay = 1;
          }
        }
      }
      break;
    case 2:
      ++result.timer;
      ++result.frameCount;
      Blink(result);
      // The timer is left at 21 on purpose: state 3 counts it back down before it accepts a press.
      if (result.timer > 20) result.state = 3;
      break;
    case 3: {
      --result.timer;
      ++result.frameCount;
      Blink(result);
      const int32_t pressed = input.fire1;
      // Cleared on every frame, so a press made during the countdown is swallowed and cannot start
      // the counting later.
      input.fire1 = 0;
      if (result.timer < 1) {
        SetTable(state, ResultTable::kWaiting);
        if (pressed) {
          result.state = 4;
          result.timer = 0;
        }
      }
      break;
    }
    case 4: {
      Blink(result);
      CountBonusStep(state);
      // Tested after this frame's step, so the final table appears on the same frame the last
      // points move.
      const bool counted = AllBonusesCounted(result);
      SetTable(state, counted ? ResultTable::kFinal : ResultTable::kCounting);
      // Hit points are the last bonus to be counted, so while some remain the sound repeats every
      // sixth frame.
      if (++result.timer > 5 && result.bonuses[kBonusHitPoints] != 0) {
        PlaySound(state, kSound33, 0);
        result.timer = 0;
      }
      if (counted) {
        const bool campaign = !IsUserMission(state);
        if (input.fire1) {
          PlaySound(state, kSoundMenuConfirm, 0);
          result.state = 5;
          result.timer = 0;
        } else if (campaign && input.rKey) {
          PlaySound(state, kSoundMenuConfirm, 0);
          result.state = 5;
          result.timer = 0;
          result.replayRequest = 1;
        } else if (campaign && input.sKey) {
          state.requests.saveReplayDialog = 1;
        }
      }
      // Dropped on every frame, so keys pressed while points are still being counted have no late
      // effect.
      input.rKey = 0;
      input.sKey = 0;
      break;
    }
    case 5:
      ++result.timer;
      Blink(result);
      if (result.timer > 130) {
        // The state number doubles as the mission result: it stays 5 for a cleared mission or
        // becomes 99 for watching the replay, and game over ends on 7. Renumbering the states
        // would change what the scene sequencer reads.
        result.active = kResultFinished;
        if (result.replayRequest) result.state = kResultWatchReplay;
      }
      break;
    case 6:
      if (input.fire1) {
        result.state = 7;
        PlaySound(state, kSoundMenuConfirm, 0);
        // A score above the lowest ranking entry leaves the music playing.
        if (state.score <= state.setup.lowestRankingScore) state.requests.musicFadeOut = 1;
      }
      break;
    case 7:
      ++result.timer;
      ++result.frameCount;
      if (result.timer > 160) result.active = kResultFinished;
      break;
    default:
      break;
  }
}

}  // namespace dusk
