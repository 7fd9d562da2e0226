#pragma once
// The input the simulation reads each frame, written by the input snapshot (live devices or
// replay playback) before the mission step.

#include <cstdint>

namespace dusk {

inline constexpr float kDesignWidth = 1024.0f;
inline constexpr float kDesignHeight = 768.0f;

struct PlayInput {
  int32_t cursorWindowX = 512, cursorWindowY = 384;  // window pixels
  float cursorDesignX = 512.0f, cursorDesignY = 384.0f;
  int32_t fire1 = 0;           // attack, held
  int32_t fire2 = 0;           // thrust, held
  int32_t weaponSelector = 0;  // 0..4
  int32_t rKey = 0, sKey = 0;  // key edges raised by the snapshot (result screen)
  // Size of the window in pixels; the ship sits at its centre.
  int32_t windowWidth = 1024, windowHeight = 768;
};

// The selector as a weapon index, whatever a replay file put into it.
inline int32_t SelectedWeapon(const PlayInput& input) {
  return input.weaponSelector >= 0 && input.weaponSelector <= 4 ? input.weaponSelector : 0;
}

}  // namespace dusk
