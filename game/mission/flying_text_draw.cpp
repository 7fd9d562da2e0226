/*
 * Turns a FlyingText into large-text draw calls, either letter by letter at each letter's own
 * position or as one string from the layout start. All three functions take the characters through
 * TextOf, which bounds the length, and none of them changes the text.
 */
#include "game/mission/flying_text_draw.h"

#include <string_view>

#include "game/render/text.h"
#include "game/render/text_glow.h"

namespace dusk {
namespace {

constexpr float kNoFlip = -1.0f;

// A length below 0, or at or above the capacity, gives an empty view, so the copy into plain
// further down cannot overflow.
std::string_view TextOf(const FlyingText& text) {
  const int length = text.length < 0 ? 0 : text.length < kFlyingTextCapacity ? text.length : 0;
  return std::string_view(text.text, static_cast<std::size_t>(length));
}

}  // namespace

void DrawFlyingLetters(Renderer& renderer, const FlyingText& text, LetterOut out, int alpha) {
  const std::string_view letters = TextOf(text);
  for (std::size_t j = 0; j < letters.size(); ++j) {
    const FlyingLetter& letter = text.letters[j];
    const char c = letter.character;
    // The toggle is skipped because each letter takes its digit set from its own highlight flag.
    if (c == '\n' || c == ' ' || c == 'A') continue;
    const bool isOut = out == LetterOut::kDelayDone ? letter.delay <= 0.0f : letter.delay < 0.0f;
    if (!isOut) continue;
    DrawTextLarge(renderer, std::string_view(&letter.character, 1), letter.highlight ? 1 : 0,
                  letter.x, letter.y, 0, alpha, kNoFlip);
  }
}

void DrawLaidOutText(Renderer& renderer, const FlyingText& text, float dy, int alpha,
                     bool highlight) {
  const std::string_view letters = TextOf(text);
  if (highlight) {
    DrawTextLarge(renderer, letters, 0, text.startX, text.startY + dy, 0, alpha, kNoFlip);
    return;
  }
  // Without highlighting the digit-set toggles are left out.
  char plain[kFlyingTextCapacity];
  // Counts only the kept characters: "12A3A" becomes "123" with length 3.
  std::size_t length = 0;
  for (char c : letters)
    if (c != 'A') plain[length++] = c;
  DrawTextLarge(renderer, std::string_view(plain, length), 0, text.startX, text.startY + dy, 0,
                alpha, kNoFlip);
}

void DrawGlowingText(Renderer& renderer, const FlyingText& text, int times) {
  DrawGlowingTextLarge(renderer, TextOf(text), 0, text.startX, text.startY, times);
}

}  // namespace dusk
