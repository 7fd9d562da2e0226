/*
 * Runs the mission's banner as a small state machine held in state.banner: StartBanner lays out
 * the text and rewinds it, and each StepBanner call advances it by one step. Both kinds fly their
 * letters in and hold; the start banner then passes through phases 2 to 5 and goes inactive, while
 * the completion banner goes to phase 6, which brings up the results and ends as finished.
 */
#include "game/play/banner_steps.h"

#include "game/play/results.h"

namespace dusk {

namespace {

constexpr int32_t kPhaseFrames = 20;
constexpr int32_t kSplitFrames = 60;
constexpr int32_t kResultsAt = 100;
constexpr int32_t kCompletionEnd = 260;
constexpr const char* kMusicCompletion = "bgm05.ogg";

}  // namespace

void StartBanner(PlayState& state, const char* text, int32_t kind) {
  Banner& banner = state.banner;
  banner.kind = kind;
  if (kind == kBannerCompletion) {
    // Set as the banner begins, not when it ends; RunPilotMission takes it as the moment of
    // clearing.
    state.completionShown = 1;
    state.requests.music = kMusicCompletion;
  }
  LayOutFlyingText(banner.text, text, 90, 1.0f);
  banner.active = 1;
  banner.phase = 0;
  banner.timer = 0;
  banner.frameCount = 0;
}

void StepBanner(PlayState& state) {
  Banner& banner = state.banner;
  if (banner.active != 1) return;
  switch (banner.phase) {
    case 0:
      ++banner.frameCount;
      if (StepFlyingLetters(banner.text)) {
        banner.phase = 1;
        banner.timer = 0;
      }
      break;
    case 1:
      ++banner.timer;
      ++banner.frameCount;
      // The test is "greater than", so the hold lasts 21 steps, not 20.
      if (banner.timer > kPhaseFrames) {
        banner.timer = 0;
        if (banner.kind == kBannerCompletion) {
          banner.phase = 6;
          banner.frameCount = 0;
        } else {
          banner.phase = 2;
        }
      }
      break;
    case 2:
      // The timer is left at 21 on purpose of phase 3, which counts it down to 0 in 21 steps; a
      // reset here would end that phase on its first step.
      if (++banner.timer > kPhaseFrames) banner.phase = 3;
      break;
    case 3:
      if (--banner.timer < 1) {
        banner.phase = 4;
        banner.timer = 0;
      }
      break;
    case 4:
      if (++banner.timer > kPhaseFrames) {
        banner.phase = 5;
        banner.timer = 0;
      }
      break;
    case 5:
      if (++banner.timer > kSplitFrames) banner.active = 0;
      break;
    case 6:
      ++banner.frameCount;
      if (banner.timer <= kCompletionEnd) ++banner.timer;
      // The timer rises by one a step and equals 100 only once, so the results are computed a
      // single time. A demo skips them and has its result marked finished at step 261 instead.
      if (banner.timer == kResultsAt && !state.setup.demo) ComputeResults(state);
      if (banner.timer > kCompletionEnd) {
        banner.active = 2;
        if (state.setup.demo) state.result.active = kResultFinished;
      }
      break;
    default:
      break;
  }
}

}  // namespace dusk
