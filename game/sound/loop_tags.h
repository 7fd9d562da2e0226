#pragma once
// The loop points of a music track. A track carries them as two Vorbis comments,
// "LOOPSTART=" and "LOOPLENGTH=", counts of sample frames; it plays from its start and then
// loops for ever between them. All positions count decoded bytes plus the 46 bytes of a
// canonical WAV header, so a track starts at position 46.

#include <cstdint>
#include <span>
#include <string_view>

namespace dusk {

inline constexpr std::int64_t kStreamHeaderBytes = 46;
// Bytes of one decoded sample frame: 16-bit stereo.
inline constexpr std::int64_t kStreamFrameBytes = 4;

struct LoopTags {
  int loopStart = 0;   // sample frames; 0 when the tag is missing
  int loopLength = 0;  // sample frames; 0 when the tag is missing
};

// Scans the comments for the two tags (exact letter case; the last of a repeated tag counts).
// The value is read like the C runtime's atoi: leading blanks and a sign, then digits up to
// the first other character; no digits give 0. Values beyond the int range are clamped.
LoopTags ReadLoopTags(std::span<const std::string_view> comments);

struct LoopPoints {
  std::int64_t total = kStreamHeaderBytes;              // end of the whole stream
  std::int64_t loopStartFrame = 0;                      // where the decoder seeks on a loop
  std::int64_t loopStartPosition = kStreamHeaderBytes;  // the counter after a loop
  std::int64_t loopEnd = kStreamHeaderBytes;            // the counter at which a loop happens
};

// 46 + the decoded length: channels x rate x seconds x 2 bytes, rounded up.
std::int64_t StreamTotal(int channels, long rate, double seconds);

// Loop start at 46 + 4 x LOOPSTART; loop end at 46 + 4 x (LOOPSTART + LOOPLENGTH), or the
// stream's total when that is below 100 (a file without tags loops whole). The loop end is
// kept on a whole frame, so a loop never splits a frame. Tags that leave no loop region
// (a negative start, or an end at or before the start) are ignored and the whole stream loops.
LoopPoints ComputeLoopPoints(std::int64_t total, const LoopTags& tags);

}  // namespace dusk
