#pragma once
// The volume rule shared by effects and music: a setting of 0 to 8 becomes a level of
// -20 x (8 - v)^2 hundredths of a decibel (8 is full level, 0 is -12.8 dB: quiet, not silent).

#include <algorithm>

namespace dusk {

inline constexpr int kVolumeSettingMax = 8;

// Settings outside 0..8 (a damaged records file) are taken as the nearest end.
constexpr int VolumeFromSetting(int setting) {
  const int steps = kVolumeSettingMax - std::clamp(setting, 0, kVolumeSettingMax);
  return -20 * steps * steps;
}

}  // namespace dusk
