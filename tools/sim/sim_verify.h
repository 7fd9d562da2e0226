#pragma once
// Pinned replays: a replay file "NAME.rpf" with "NAME.summary.json" beside it, which holds the
// summary line its playback prints and a short digest of every frame's state. `--pin` writes
// that file; `--verify` plays the replay again and names the first frame that no longer agrees.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace dusk {

struct PlayState;

// Exit statuses of --verify.
inline constexpr int kVerifyAgrees = 0;
inline constexpr int kVerifyDiffers = 1;
inline constexpr int kVerifyUnreadable = 2;

// What a playback gives: its summary line and one 16-bit digest per frame.
struct PinnedRun {
  std::string summary;
  std::vector<uint16_t> frameDigests;
};

// "dir/NAME.summary.json" for "dir/NAME.rpf" (any other name gets ".summary.json" appended).
std::string SummaryPathFor(const std::string& replayPath);

// A digest of the state the rules change in a frame: the trace line's numbers, every enemy's
// position and hit points, and the random generator.
uint16_t FrameDigest(int64_t frame, const PlayState& state);

// The summary file's text: the summary line, then {"frames":N,"frameDigests":"<4 hex a frame>"}.
std::string FormatPinnedRun(const PinnedRun& run);

// Reads that text back; the digest line may be missing (then no frame can be named). False with
// a message when the first line is no summary line or the digest line is malformed.
bool ParsePinnedRun(const std::string& text, PinnedRun& run, std::string& error);

// The first frame whose digest differs, or where one run is longer than the other; -1 when
// the two runs agree frame for frame.
int64_t FirstDifferingFrame(const PinnedRun& pinned, const PinnedRun& now);

// Plays `replayPath` back as dusksim --replay does (in the current folder's data/).
bool PlayPinnedRun(const std::string& replayPath, PinnedRun& run, std::string& error);

// dusksim --verify: one line per file on `out`; 0 when every file agrees with its summary, 1
// when one differs (the first differing frame is named), 2 when a replay or its summary cannot
// be read (that outranks a difference).
int VerifyReplays(const std::vector<std::string>& replayPaths, std::FILE* out);

// dusksim --pin: writes each file's summary file from its playback; 0, or 2 when a replay
// cannot be played or its summary not written.
int PinReplays(const std::vector<std::string>& replayPaths, std::FILE* out);

}  // namespace dusk
