// The heads-up display's texts: replay notice with the playback speed and frame, score, special stocks, targets and mission
// clock, best time and mission label.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/mission/mission_draw_steps.h"
#include "game/render/text.h"

namespace dusk {
namespace {

constexpr float kNoFlip = -1.0f;
constexpr int kHudAlpha = 200;
constexpr float kSmallGlyph = 16.0f;

void Large(Renderer& renderer, const char* text, int digitSet, float x, float y, int alpha) {
  DrawTextLarge(renderer, text, digitSet, x, y, 1, alpha, kNoFlip);
}

void Small(Renderer& renderer, const char* text, float x, float y) {
  DrawTextSmall(renderer, text, 0, x, y, 1, kHudAlpha);
}

struct ClockParts {
  int minutes, seconds, hundredths;
};
// Splits a frame count at 60 frames per second: 4530 frames give 1 minute, 15 seconds and 30 * 100
// / 60 = 50 hundredths. The hundredths stop at 98 (frame 59), and the minutes are not wrapped at
// 60.
ClockParts SplitClock(int32_t frames) {
  return {frames / 3600, frames / 60 % 60, frames % 60 * 100 / 60};
}

const char* DifficultyName(const GameState& game, int32_t difficulty) {
  static constexpr const char* kNames[] = {"easy", "normal", "hard", "nightmare", "inferno"};
  const int d = std::clamp(difficulty, 0, 4);
  // Has to stay a reference: the returned pointer may point into this string, and a local copy
  // would be gone by the time the caller prints it. An empty entry falls back to the built-in
  // name.
  const std::string& name = game.difficultyNames[d];
  return name.empty() ? kNames[d] : name.c_str();
}

}  // namespace

void DrawHudTexts(Renderer& renderer, const GameState& game) {
  const PlayState& play = game.play;
  // Shared by all the texts below, so each must be drawn before the next is formatted. A long
  // difficulty name is cut off at the buffer's end.
  char text[96];
  if (play.replayMode == kReplayPlayback) {
    if (play.setup.demo)
      Large(renderer, "demo play", 0, 368, 150, 150);
    else
      Large(renderer, "replay", 1, 416, 150, 150);
    // Below it the playback speed (or the pause) and the frame being shown.
    if (game.playback.paused)
      std::snprintf(text, sizeof text, "pause  %06d", play.missionClock);
    else
      std::snprintf(text, sizeof text, "x%s  %06d", PlaybackSpeedText(game.playback),
                    play.missionClock);
    // Centres the line by its length: "pause  000123" has 13 characters, so it is 208 units wide.
    const float width = static_cast<float>(std::strlen(text)) * kSmallGlyph;
    DrawTextSmall(renderer, text, 0, (kViewWidth - width) / 2, 186, 1, 150);
  }

  std::snprintf(text, sizeof text, "score %10d", play.score);
  Large(renderer, text, 1, 20, 10, kHudAlpha);

  // The empty line between the two numbers puts the missile stock two text lines below the homing
  // gun's.
  std::snprintf(text, sizeof text, "%3d\n\n%3d", play.ship.stocks[kWeaponHomingGun],
                play.ship.stocks[kWeaponMissile]);
  Large(renderer, text, 1, 32, kViewHeight - 112, kHudAlpha);

  // The clock's point blinks: a blank in the second half of every second.
  const ClockParts clock = SplitClock(play.missionClock);
  // Both formats must take the same four numbers in the same order, since one call fills either.
  // Each A is a digit-set toggle, as in the flying text, not a letter to show.
  const char* clockFormat = play.missionClock % 60 >= 30 ? "target%02dA\n\n%02d:%02d %02dA"
                                                         : "target%02dA\n\n%02d:%02d.%02dA";
  std::snprintf(text, sizeof text, clockFormat, play.remainingTargets, clock.minutes, clock.seconds,
                clock.hundredths);
  Large(renderer, text, 1, kViewWidth - 256, kViewHeight - 112, kHudAlpha);

  // A negative best time means there is none; 0 still counts as a time. The placeholder is as long
  // as a two-digit-minute time, so it fills the same place.
  if (play.setup.bestTime >= 0) {
    const ClockParts best = SplitClock(play.setup.bestTime);
    std::snprintf(text, sizeof text, "%02d:%02d.%02d", best.minutes, best.seconds, best.hundredths);
  } else {
    std::snprintf(text, sizeof text, "99:99.99");
  }
  Small(renderer, text, kViewWidth - 144, kViewHeight - 64);

  const char* difficulty = DifficultyName(game, play.setup.difficulty);
  if (play.setup.mission == kUserMission)
    std::snprintf(text, sizeof text, "mission %s\nenhance", difficulty);
  else
    std::snprintf(text, sizeof text, "mission %s\n  %03d", difficulty, play.setup.mission);
  Small(renderer, text, kViewWidth - 272, kViewHeight - 80);
}

}  // namespace dusk
