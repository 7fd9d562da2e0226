/*
 * Hit-tests a vertical menu list and advances its highlight and pulse by one step per call; the
 * entry ListEntryAt finds is in the form StepHighlight takes.
 */
#include "game/frontend/menu_highlight.h"

#include <cmath>

namespace dusk {
namespace {

constexpr int kAlphaStep = 5;
constexpr int kMoveStepsPerFrame = 5;

}  // namespace

int ListEntryAt(float x, float y, float left, float right, float top, int spacing, int count) {
  if (x <= left || x >= right || y <= top) return kNoEntry;
  // With spacing 32, y - top = 32 still gives entry 0 and 32.5 gives entry 1; the check above
  // keeps the result from falling below 0.
  const int entry = static_cast<int>(std::ceil((y - top) / static_cast<float>(spacing))) - 1;
  return entry < count ? entry : kNoEntry;
}

bool StepHighlight(MenuHighlight& highlight, int entry, int spacing) {
  const bool changed = entry != kNoEntry && entry != highlight.entry;
  if (changed) {
    highlight.target = spacing * entry;
    // Coming back from no entry, the bar appears where it is wanted rather than gliding
    // there from where it faded out.
    if (highlight.entry == kNoEntry) highlight.offset = highlight.target;
  }
  highlight.entry = entry;
  if (entry == kNoEntry) {
    highlight.alpha = highlight.alpha > kAlphaStep ? highlight.alpha - kAlphaStep : 0;
  } else {
    highlight.alpha += kAlphaStep;
    if (highlight.alpha > kHighlightFullAlpha) highlight.alpha = kHighlightFullAlpha;
  }
  // Moving one pixel at a time lets the bar stop exactly on the target, even when fewer than five
  // pixels remain.
  for (int step = 0; step < kMoveStepsPerFrame && highlight.offset != highlight.target; ++step)
    highlight.offset += highlight.offset < highlight.target ? 1 : -1;
  return changed;
}

void StepPulse(MenuPulse& pulse) {
  pulse.p = (pulse.p + 1) % 128;
  pulse.b = pulse.p <= 64 ? pulse.p : 128 - pulse.p;
}

}  // namespace dusk
