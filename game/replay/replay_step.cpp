/*
 * Stores a frame's input in the replay buffer or puts stored input back into the play state.
 * ReplayStep picks the record by the mission clock and hands it to Record or PlayBack, which
 * mirror each other: a change to what one writes needs the same change in the other. Buttons,
 * cheats, weapon and the two edge signals share one 16-bit word, packed by ReplayFlagsFor.
 */
#include "game/replay/replay_step.h"

#include <algorithm>
#include <cmath>

#include "game/play/fast_math.h"
#include "game/play/mission.h"
#include "game/play/world.h"

namespace dusk {

namespace {

// A cursor read from a file, kept finite and within reach of the screen.
float SaneCursor(float value, float size) {
  // NaN fails both comparisons below and would pass through the clamp, so it is caught first. With
  // a size of 100, 450 becomes 400 and infinity becomes 50.
  if (!std::isfinite(value)) return size / 2.0f;
  const float limit = 4.0f * size;
  return value < -limit ? -limit : (value > limit ? limit : value);
}

// An unset window width falls back to 1024, which also keeps PlayBack from dividing by an infinite
// scale.
float DesignPerWindowX(const PlayInput& input) {
  return kDesignWidth / static_cast<float>(input.windowWidth > 0 ? input.windowWidth : 1024);
}

float DesignPerWindowY(const PlayInput& input) {
  return kDesignHeight / static_cast<float>(input.windowHeight > 0 ? input.windowHeight : 768);
}

void Record(PlayState& state, ReplayFrame& frame, bool spaceEdge, bool quitFlag) {
  PlayInput& input = state.input;
  input.cursorDesignX = static_cast<float>(input.cursorWindowX) * DesignPerWindowX(input);
  input.cursorDesignY = static_cast<float>(input.cursorWindowY) * DesignPerWindowY(input);
  frame.cursorX = input.cursorDesignX;
  frame.cursorY = input.cursorDesignY;
  // PlayBack restores the ship under the same condition, so a position left unwritten here is not
  // meant to be read.
  if (MissionClockRuns(state)) {
    frame.shipX = state.ship.x;
    frame.shipY = state.ship.y;
  }
  frame.flags = ReplayFlagsFor(state, spaceEdge, quitFlag);
  if (spaceEdge) state.ship.lockOnCount = 0;
}

bool PlayBack(PlayState& state, const ReplayFrame& frame) {
  PlayInput& input = state.input;
  input.cursorDesignX = SaneCursor(frame.cursorX, kDesignWidth);
  input.cursorDesignY = SaneCursor(frame.cursorY, kDesignHeight);
  // The recording holds design coordinates, so the window position is worked back for the present
  // window size, which may differ from the recorded one.
  input.cursorWindowX = TruncToInt(input.cursorDesignX / DesignPerWindowX(input));
  input.cursorWindowY = TruncToInt(input.cursorDesignY / DesignPerWindowY(input));
  if (MissionClockRuns(state)) {
    float x = frame.shipX, y = frame.shipY;
    WrapEnemyPosition(state, x, y);  // a damaged file cannot put the ship outside the world
    state.ship.x = x;
    state.ship.y = y;
  }
  const uint16_t flags = frame.flags;
  input.fire1 = (flags & kReplayFire1) ? 1 : 0;
  input.fire2 = (flags & kReplayFire2) ? 1 : 0;
  state.cheats.invincible = (flags & kReplayInvincible) ? 1 : 0;
  state.cheats.unlimited = (flags & kReplayUnlimited) ? 1 : 0;
  state.cheats.rapidFire = (flags & kReplayRapidFire) ? 1 : 0;
  input.weaponSelector = (flags & kReplayWeaponMask) >> kReplayWeaponShift;
  // Repeats the lock-on reset that Record made on this frame, keeping the playback in step.
  if (flags & kReplaySpaceEdge) state.ship.lockOnCount = 0;
  return (flags & kReplayQuit) != 0;
}

}  // namespace

uint16_t ReplayFlagsFor(const PlayState& state, bool spaceEdge, bool quitFlag) {
  const PlayInput& input = state.input;
  const CheatState& cheats = state.cheats;
  uint16_t flags = 0;
  if (input.fire1) flags |= kReplayFire1;
  if (input.fire2) flags |= kReplayFire2;
  if (cheats.invincible) flags |= kReplayInvincible;
  if (cheats.unlimited) flags |= kReplayUnlimited;
  if (cheats.rapidFire) flags |= kReplayRapidFire;
  if (quitFlag) flags |= kReplayQuit;
  // Four bits hold the weapon, so only 0 to 15 survive; the mask keeps larger values out of
  // neighbouring flags.
  flags |= static_cast<uint16_t>((SelectedWeapon(input) & 0xF) << kReplayWeaponShift);
  if (spaceEdge) flags |= kReplaySpaceEdge;
  return flags;
}

// With 100 records, clocks 0 to 99 have one and clock 100 has run out. A ship that has ended is
// excluded, since that mission ends by itself.
bool PlaybackRanOut(const PlayState& state, int32_t frameCount) {
  return state.replayMode == kReplayPlayback && !state.ship.ended &&
         state.missionClock >= std::min(frameCount, kReplayFrames);
}

bool ReplayStep(PlayState& state, ReplayBuffer& buffer, bool spaceEdge, bool quitFlag) {
  const int32_t index = state.missionClock;
  // Guards both directions: beyond the buffer nothing is recorded or replayed, and live play
  // simply goes on.
  if (index < 0 || index >= kReplayFrames) return false;
  if (state.replayMode == kReplayRecording) {
    Record(state, buffer.frames[index], spaceEdge, quitFlag);
    return false;
  }
  // Once the ship has ended, recorded input is no longer applied, whereas recording continues.
  if (state.replayMode == kReplayPlayback && !state.ship.ended)
    return PlayBack(state, buffer.frames[index]);
  return false;
}

}  // namespace dusk
