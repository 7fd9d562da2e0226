#pragma once
// The autopilot: plays a mission through exactly the input a player has (the cursor, the two
// fire buttons, the weapon selector and Space). It reads what the player sees (the terrain
// and the minimap's enemies, shots on screen, the gauges) and never writes to the mission;
// it plans by flying copies of it ahead.
//
//   auto pilot = CreatePilot();
//   StartMission(state, setup, map);
//   ResetPilot(*pilot, state);
//   each frame, before the replay step:  ApplyPilotCommand(DecidePilot(*pilot, state), state.input);

#include <cstdint>
#include <memory>

#include "game/pilot/skill.h"

namespace dusk {

struct PlayState;
struct PlayInput;
struct Pilot;

struct PilotCommand {
  int32_t cursorX = 512, cursorY = 384;  // window pixels
  int32_t fire1 = 0;                     // attack, held
  int32_t fire2 = 0;                     // thrust toward the cursor, held
  int32_t weapon = 0;                    // weapon selector 0..4
  bool spaceEdge = false;                // Space pressed this frame (clears the lock-on list)
};

struct PilotDeleter {
  void operator()(Pilot* pilot) const;
};
using PilotPtr = std::unique_ptr<Pilot, PilotDeleter>;

// A pilot of the given skill; `seed` makes a human pilot's errors and lapses (the same seed
// flies the same run). The expert uses no chance at all.
PilotPtr CreatePilot(PilotSkill skill = PilotSkill::kExpert, uint32_t seed = 1);

// Learns the stage of a freshly started mission.
void ResetPilot(Pilot& pilot, const PlayState& state);

// The input for the coming frame.
PilotCommand DecidePilot(Pilot& pilot, const PlayState& state);

// Puts a command into the frame's input, as the devices would.
void ApplyPilotCommand(const PilotCommand& command, PlayInput& input);

// Frames in a row the pilot has made no progress toward any goal (for "stuck" reports).
int32_t PilotIdleFrames(const Pilot& pilot);

}  // namespace dusk
