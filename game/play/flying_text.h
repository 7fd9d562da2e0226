#pragma once
// Text whose letters fly in from a circle and settle into lines: the start and completion
// banners and the result table share it.

#include <cstdint>

namespace dusk {

inline constexpr int kFlyingTextCapacity = 1024;

struct FlyingLetter {
  char character = 0;
  int32_t highlight = 0;
  float radius = 0;
  float angle = 0;
  float delay = 0;
  float x = 0, y = 0;
};

struct FlyingText {
  char text[kFlyingTextCapacity] = {};  // zero-terminated, cut at the capacity
  int32_t length = 0;
  FlyingLetter letters[kFlyingTextCapacity];
  float startX = 0, startY = 0;
};

// Stores the text and lays it out: letter j starts on a circle of radius 512 at angle
// (angleStep * j) mod 360 and waits delayStep * j frames. "A" toggles the highlight.
void LayOutFlyingText(FlyingText& flying, const char* text, int angleStep, float delayStep);

// Moves the laid-out text so that it stays on the 1024-pixel-wide screen: measured by the
// columns it draws (highlight toggles take none), it keeps its place unless its widest line
// would run past the right edge; then it ends there (a 32-column table fills the width).
void KeepFlyingTextOnScreen(FlyingText& flying);

// Replaces the text only (same layout origin); used by the result screen's live tables.
void ReplaceFlyingText(FlyingText& flying, const char* text);

// One frame of the letters flying in. Returns true once the last letter has landed.
bool StepFlyingLetters(FlyingText& flying);

}  // namespace dusk
