#pragma once
// Replays: one 20-byte record per mission frame, and the ".rpf" file that holds them behind a
// 16-byte header (difficulty, mission, frame count, start score; little-endian, no magic).

#include <cstdint>
#include <string>

#include "game/play/play_state.h"

namespace dusk {

// Flag bits of a frame record.
enum ReplayFlag : uint16_t {
  kReplayFire1 = 1u << 0,
  kReplayFire2 = 1u << 1,
  kReplayInvincible = 1u << 2,
  kReplayUnlimited = 1u << 3,
  kReplayRapidFire = 1u << 4,
  kReplayQuit = 1u << 5,
  kReplaySpaceEdge = 1u << 10,
};
inline constexpr int kReplayWeaponShift = 6;
inline constexpr uint16_t kReplayWeaponMask = 0xFu << kReplayWeaponShift;

struct ReplayFrame {
  float cursorX = 0;  // design units
  float cursorY = 0;
  float shipX = 0;  // world pixels
  float shipY = 0;
  uint16_t flags = 0;
  uint16_t unused = 0;  // never written by the game; kept as the buffer held it
};
static_assert(sizeof(ReplayFrame) == 20, "a frame record is 20 bytes in memory and on disk");

// The per-mission recording: 99 minutes of frames, indexed by the mission clock (7.1 MB).
struct ReplayBuffer {
  ReplayFrame frames[kReplayFrames];
};

struct ReplayHeader {
  int32_t difficulty = 1;
  int32_t mission = 1;
  int32_t frameCount = 0;  // records in the file: the mission clock at saving + 2
  int32_t startScore = 0;
};
static_assert(sizeof(ReplayHeader) == 16);

// Reads a replay file: the header, then min(frame count, buffer size) records over the start of
// `buffer` (a short file leaves the rest as it was). Refuses, with a message in `error`, a file
// that cannot be opened, is shorter than its header, or names a difficulty outside 0..4 or a
// mission outside 1..26 (and 999, a user map).
// `recordsRead` (when given) receives the records the file really held, at most the buffer.
bool ReadReplayFile(const std::string& path, ReplayHeader& header, ReplayBuffer& buffer,
                    std::string* error, int32_t* recordsRead = nullptr);

// Reads and checks only the header of a replay file, as ReadReplayFile would, and counts the
// records the file holds for it (at most the header's count and the buffer): a listing needs
// no more. False, with the reason in `error`, where ReadReplayFile would refuse the file.
bool InspectReplayFile(const std::string& path, ReplayHeader& header, int32_t& records,
                       std::string* error);

// Writes the header and records 0 .. frameCount - 1 (at most the buffer) through a
// ReplacementFile, so a failed write never leaves half a file nor touches an old one. On
// failure `error` (when given) receives the errno.
bool WriteReplayFile(const std::string& path, const ReplayHeader& header,
                     const ReplayBuffer& buffer, int* error = nullptr);

// The same from `frames`, which holds at least header.frameCount records (clamped to the
// buffer size).
bool WriteReplayFrames(const std::string& path, const ReplayHeader& header,
                       const ReplayFrame* frames, int* error = nullptr);

// The header the game's saver writes for the mission just played.
ReplayHeader HeaderForMission(const PlayState& state, int32_t startScore);

}  // namespace dusk
