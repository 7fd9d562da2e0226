/*
 * Flies the letters of a message in along spirals until each rests at its place in the text.
 * LayOutFlyingText gives every letter its start angle and delay, and StepFlyingLetters then moves
 * them once per call until it returns true. KeepFlyingTextOnScreen adjusts startX, so it has to
 * follow the layout, which sets it. In the text, 'A' is a highlight toggle that takes no room and
 * '\n' starts a new line.
 */
#include "game/play/flying_text.h"

#include <algorithm>
#include <cstring>

#include "game/play/world.h"

namespace dusk {

namespace {

constexpr float kStartRadius = 512.0f;
// From 512, a letter lands on its 103rd move.
constexpr float kRadiusStep = 5.0f;
constexpr float kAngleStep = 5.0f;
constexpr float kLetterWidth = 32.0f;
constexpr float kLineHeight = 32.0f;
constexpr float kScreenWidth = 1024.0f;

void CopyText(FlyingText& flying, const char* text) {
  size_t length = std::strlen(text);
  // Longer text is cut so that the terminating zero still fits.
  if (length >= kFlyingTextCapacity) length = kFlyingTextCapacity - 1;
  std::memcpy(flying.text, text, length);
  flying.text[length] = 0;
  flying.length = static_cast<int32_t>(length);
}

// The letter whose landing ends the fly-in: the last one that flies at all (line breaks and
// highlight toggles never move).
int LastFlyingLetter(const FlyingText& flying) {
  for (int j = flying.length - 1; j >= 0; --j) {
    char c = flying.letters[j].character;
    if (c != '\n' && c != 'A') return j;
  }
  return -1;
}

}  // namespace

void LayOutFlyingText(FlyingText& flying, const char* text, int angleStep, float delayStep) {
  CopyText(flying, text);
  int32_t highlight = 0;
  int longest = 0, lineLength = 0, lineBreaks = 0;
  for (int j = 0; j < flying.length; ++j) {
    FlyingLetter& letter = flying.letters[j];
    letter = FlyingLetter{};
    letter.character = flying.text[j];
    if (letter.character == 'A') highlight = !highlight;
    letter.highlight = highlight;
    letter.radius = kStartRadius;
    letter.angle = static_cast<float>((angleStep * j) % 360);
    letter.delay = delayStep * static_cast<float>(j);
    if (letter.character == '\n') {
      ++lineBreaks;
      lineLength = 0;
    } else {
      ++lineLength;
      if (lineLength > longest) longest = lineLength;
    }
  }
  // Centres by half letter widths: a longest line of 20 gives 240. The break count is halved as an
  // integer, so 3 breaks raise the text by one line.
  flying.startX = static_cast<float>((35 - longest) * 16);
  flying.startY = static_cast<float>(368 - (lineBreaks / 2) * 32);
}

void KeepFlyingTextOnScreen(FlyingText& flying) {
  int widest = 0, line = 0;
  for (int j = 0; j < flying.length; ++j) {
    const char c = flying.text[j];
    if (c == '\n')
      line = 0;
    else if (c != 'A')
      widest = std::max(widest, ++line);
  }
  const float rightmost = kScreenWidth - kLetterWidth * static_cast<float>(widest);
  // The zero bound is applied last, so a line too wide for the screen starts at its left edge.
  flying.startX = std::max(0.0f, std::min(flying.startX, rightmost));
}

void ReplaceFlyingText(FlyingText& flying, const char* text) { CopyText(flying, text); }

bool StepFlyingLetters(FlyingText& flying) {
  float penX = flying.startX, penY = flying.startY;
  for (int j = 0; j < flying.length; ++j) {
    FlyingLetter& letter = flying.letters[j];
    letter.delay -= 1.0f;
    // Waiting letters do not advance the pen, which works because delays rise with the index and
    // those still waiting come last.
    if (letter.delay > 0.0f || letter.character == 'A') continue;
    if (letter.character == '\n') {
      penX = flying.startX;
      penY += kLineHeight;
      continue;
    }
    // Odd and even letters spiral in opposite directions.
    letter.angle += (j % 2 == 1) ? kAngleStep : -kAngleStep;
    letter.angle = ReduceDegrees(letter.angle);
    letter.radius -= kRadiusStep;
    if (letter.radius < 0.0f) letter.radius = 0.0f;
    letter.x = penX + CosDegrees(letter.angle) * letter.radius;
    letter.y = penY + SinDegrees(letter.angle) * letter.radius;
    penX += kLetterWidth;
  }
  int last = LastFlyingLetter(flying);
  // The last flying letter starts latest, so its landing means all have landed; text with none is
  // finished at once.
  return last < 0 || flying.letters[last].radius <= 0.0f;
}

}  // namespace dusk
