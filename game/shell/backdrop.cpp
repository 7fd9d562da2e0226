/*
 * Moves and draws two particle fields that share one array of five-number entries in the game
 * state. The diagonal field stores x, y, dx, dy and kind, the radial one age, angle, speed and
 * kind, so switching fields needs the matching Reset before Step or Draw. Slot 0 doubles as the
 * free mark in both. At star level 3 no entry is in use and the loops do nothing.
 */
#include "game/shell/backdrop.h"

#include <algorithm>
#include <cstdlib>

#include "game/play/fast_math.h"
#include "game/render/sprite.h"

namespace dusk {
namespace {

// Run at once so the field starts out populated. The slowest diagonal particle, at 1 per step from
// y 0, leaves after 769 steps.
constexpr int kResetSteps = 800;
// Live entries cannot hold it: x starts at 0 or more and only grows, and so does age.
constexpr int kFree = -1;
constexpr int kParticleAlpha = 160;
constexpr int kParticleSheetRow = 64;
constexpr float kRadialCentreX = 512.0f;
constexpr float kRadialCentreY = 384.0f;

// Radial entries: age, angle, speed, (unused), kind.
enum RadialField { kAge = 0, kAngle = 1, kSpeed = 2, kKind = 4 };

// Age 100 at speed 2 and angle 0 gives a reach of 200, about (712, 384). The position is written
// even when the result is false.
bool RadialPosition(const BackdropEntry& e, float& x, float& y) {
  const float angle = static_cast<float>(e[kAngle]) * kRadiansPerDegree;
  const float reach = static_cast<float>(e[kAge]) * static_cast<float>(e[kSpeed]);
  x = kRadialCentreX + FastCos(angle) * reach;
  y = kRadialCentreY + FastSin(angle) * reach;
  return x >= 0 && x <= 1024 && y >= 0 && y <= 768;
}

void DrawParticle(GameState& game, float x, float y, int kind) {
  DrawSprite(game.renderer, x, y, kind * 32, kParticleSheetRow, 2.0f, 2.0f, kSpriteBarDot,
             kParticleAlpha, 0.0f, 0, 0.0f, 0.0f);
}

}  // namespace

int BackdropEntriesInUse(const GameState& game) {
  // A star level outside 0..3 in the records would index past the array.
  const int level = std::clamp(game.records.starLevel, 0, 3);
  return (3 - level) * kBackdropEntriesPerStarLevel;
}

void ResetDiagonalBackdrop(GameState& game) {
  const int used = BackdropEntriesInUse(game);
  // Only entries in use are cleared, so a lowered star level brings in stale ones until the next
  // reset.
  for (int i = 0; i < used; ++i) game.backdrop[i] = {kFree, kFree, 0, 0, 0};
  for (int step = 0; step < kResetSteps; ++step) StepDiagonalBackdrop(game);
}

void StepDiagonalBackdrop(GameState& game) {
  const int used = BackdropEntriesInUse(game);
  for (int i = 0; i < used; ++i) {
    BackdropEntry& e = game.backdrop[i];  // x, y, dx, dy, kind
    if (e[0] == kFree) {
      // A free entry has a 1 in 20 chance per step, which spreads the births out over time.
      if (std::rand() % 20 != 9) continue;
      if (std::rand() % 200 <= 100) {
        e[1] = 0;
        e[0] = std::rand() & 1023;  // from the top edge
      } else {
        e[0] = 0;
        e[1] = std::rand() % 768;   // from the left edge
      }
      // Equal steps on both axes give the 45 degree path, at 1 to 10 units a step.
      e[2] = e[3] = std::rand() % 10 + 1;
      e[4] = std::rand() & 7;
    } else {
      e[0] += e[2];
      e[1] += e[3];
      // Motion is only right and down, so the other two edges need no test.
      if (e[0] > 1024 || e[1] > 768) e[0] = kFree;
    }
  }
}

void DrawDiagonalBackdrop(GameState& game) {
  const int used = BackdropEntriesInUse(game);
  for (int i = 0; i < used; ++i) {
    const BackdropEntry& e = game.backdrop[i];
    if (e[0] != kFree)
      DrawParticle(game, static_cast<float>(e[0]), static_cast<float>(e[1]), e[4]);
  }
}

void ResetRadialBackdrop(GameState& game) {
  const int used = BackdropEntriesInUse(game);
  for (int i = 0; i < used; ++i) game.backdrop[i] = {kFree, 0, 0, 0, 0};
  for (int step = 0; step < kResetSteps; ++step) StepRadialBackdrop(game);
}

void StepRadialBackdrop(GameState& game) {
  const int used = BackdropEntriesInUse(game);
  for (int i = 0; i < used; ++i) {
    BackdropEntry& e = game.backdrop[i];
    if (e[kAge] == kFree) {
      if (std::rand() % 20 != 9) continue;
      // Starting at age 20 or more keeps newborns away from the exact centre.
      e[kAge] = std::rand() % 200 + 20;
      e[kAngle] = std::rand() % 360;
      e[kSpeed] = std::rand() % 50 + 1;
      e[kKind] = std::rand() & 7;
      continue;
    }
    ++e[kAge];
    float x = 0, y = 0;
    if (!RadialPosition(e, x, y)) e[kAge] = kFree;
  }
}

void DrawRadialBackdrop(GameState& game) {
  const int used = BackdropEntriesInUse(game);
  for (int i = 0; i < used; ++i) {
    const BackdropEntry& e = game.backdrop[i];
    float x = 0, y = 0;
    // Step does not test a newborn's position, and age 20 at speed 50 is already a reach of 1000,
    // so the bounds are checked again here.
    if (e[kAge] != kFree && RadialPosition(e, x, y)) DrawParticle(game, x, y, e[kKind]);
  }
}

}  // namespace dusk
