#pragma once
// The game's joypad buttons ("ボタン1" to "ボタン16" in the settings, 0..15 in the records) on a
// pad with the standard layout: the face buttons first, as such pads have always numbered
// them, then shoulders, Back and Start, the stick clicks, the triggers and the four
// directions of the cross.

#include <array>

namespace dusk {

enum class PadControl {
  kSouth,          // A
  kEast,           // B
  kWest,           // X
  kNorth,          // Y
  kLeftShoulder,
  kRightShoulder,
  kBack,
  kStart,
  kLeftStick,      // pressing the stick in
  kRightStick,
  kLeftTrigger,    // pressed past half its travel
  kRightTrigger,
  kDpadUp,
  kDpadRight,
  kDpadDown,
  kDpadLeft,
};

inline constexpr int kPadLayoutButtons = 16;

// kPadButtonLayout[n] is the control that acts as the game's joypad button n.
inline constexpr std::array<PadControl, kPadLayoutButtons> kPadButtonLayout = {
    PadControl::kSouth,        PadControl::kEast,          PadControl::kWest,
    PadControl::kNorth,        PadControl::kLeftShoulder,  PadControl::kRightShoulder,
    PadControl::kBack,         PadControl::kStart,         PadControl::kLeftStick,
    PadControl::kRightStick,   PadControl::kLeftTrigger,   PadControl::kRightTrigger,
    PadControl::kDpadUp,       PadControl::kDpadRight,     PadControl::kDpadDown,
    PadControl::kDpadLeft};

}  // namespace dusk
