#pragma once
// The fade-out of the music: each piece played while a fade is requested lowers the level by
// 2 dB; at -50 dB the track is made silent and its stop is requested.

namespace dusk {

inline constexpr int kFadeStep = 200;             // hundredths of a decibel per piece
inline constexpr int kFadeSilentThreshold = -5000;
inline constexpr int kSilentVolume = -10000;

struct FadeStep {
  int volume = 0;       // the level to set
  bool silent = false;  // the fade has ended: stop filling, request the stop
};

constexpr FadeStep StepFadeOut(int currentVolume) {
  const int lowered = currentVolume - kFadeStep;
  if (lowered <= kFadeSilentThreshold) return {kSilentVolume, true};
  return {lowered, false};
}

}  // namespace dusk
