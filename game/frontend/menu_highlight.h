#pragma once
// The highlight that follows the menu entry under the cursor: it glides to the entry, fades
// out when the cursor leaves every entry and fades back in when it returns.

namespace dusk {

inline constexpr int kNoEntry = -1;
inline constexpr int kHighlightFullAlpha = 200;

struct MenuHighlight {
  int entry = kNoEntry;  // the entry under the cursor last frame
  int alpha = 0;         // 0 .. 200
  int offset = 0;        // current distance from the first entry, in pixels
  int target = 0;
};

// The entry of a vertical list under (x, y): `count` entries `spacing` pixels tall from
// `top` (each open at its top and closed at its bottom), for left < x < right; kNoEntry for
// none.
int ListEntryAt(float x, float y, float left, float right, float top, int spacing, int count);

// One frame with `entry` under the cursor (kNoEntry for none) and entries `spacing` pixels
// apart. True when the cursor came onto another entry (the menu plays its select sound).
bool StepHighlight(MenuHighlight& highlight, int entry, int spacing);

// The pulse of highlight bars: p runs 0 .. 127, b rises 0 .. 64 and falls back.
struct MenuPulse {
  int p = 0;
  int b = 0;
};
void StepPulse(MenuPulse& pulse);

}  // namespace dusk
