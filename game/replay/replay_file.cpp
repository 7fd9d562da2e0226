/*
 * Reads, checks and writes replay files, whose header and records are stored just as they lie in
 * memory. Both readers start with OpenReplay and so refuse the same headers; ReadReplayFile then
 * loads the records, while InspectReplayFile works out their number from the file's size. Both
 * writers end in WriteReplayFrames. A header's frame count may be any number, so it is clamped to
 * the buffer before it sizes a read or a write.
 */
#include "game/replay/replay_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "shared/files/regular_file.h"
#include "shared/files/replacement_file.h"

namespace dusk {

namespace {

// unique_ptr calls this only for a non-null stream, so the early returns below close the file and
// a failed open closes nothing.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// 999 passes here, so replays of user maps can be inspected; LoadReplayFile refuses them itself.
bool ValidMission(int32_t mission) { return (mission >= 1 && mission <= 26) || mission == 999; }

// Opens `path` and reads and checks its header; `fail` gives the reason.
template <typename Fail>
File OpenReplay(const std::string& path, ReplayHeader& header, Fail fail) {
  int openError = 0;
  File file(OpenRegularFileStream(path, &openError));
  if (!file) {
    fail("cannot open replay file " + path + " (" + FileErrorText(openError) + ")");
    return nullptr;
  }
  // Fills the caller's header before the checks, so after a refusal it may hold rejected values.
  if (std::fread(&header, sizeof header, 1, file.get()) != 1) {
    fail("replay file " + path + " is shorter than its 16-byte header");
    return nullptr;
  }
  if (header.difficulty < 0 || header.difficulty > 4) {
    fail("replay file " + path + " names difficulty " + std::to_string(header.difficulty));
    return nullptr;
  }
  if (!ValidMission(header.mission)) {
    fail("replay file " + path + " names mission " + std::to_string(header.mission));
    return nullptr;
  }
  return file;
}

// A count of -5 becomes 0, and one above kReplayFrames becomes kReplayFrames.
int32_t ClampedFrameCount(const ReplayHeader& header) {
  return std::clamp(header.frameCount, 0, kReplayFrames);
}

}  // namespace

bool ReadReplayFile(const std::string& path, ReplayHeader& header, ReplayBuffer& buffer,
                    std::string* error, int32_t* recordsRead) {
  auto fail = [error](const std::string& message) {
    if (error != nullptr) *error = message;
  };
  // Read into a local, so the caller's header stays as it was when the file is refused.
  ReplayHeader read;
  File file = OpenReplay(path, read, fail);
  if (!file) return false;
  // fread counts whole records only. Fewer than the header promises, even none, is still a
  // success, so callers need `recordsRead` to know where the run ends.
  const size_t frames = std::fread(buffer.frames, sizeof(ReplayFrame),
                                   static_cast<size_t>(ClampedFrameCount(read)), file.get());
  if (recordsRead != nullptr) *recordsRead = static_cast<int32_t>(frames);
  header = read;
  return true;
}

bool InspectReplayFile(const std::string& path, ReplayHeader& header, int32_t& records,
                       std::string* error) {
  auto fail = [error](const std::string& message) {
    if (error != nullptr) *error = message;
  };
  File file = OpenReplay(path, header, fail);
  if (!file) return false;
  // The records the file holds past its header, as many as the reader would take.
  long end = -1;
  if (std::fseek(file.get(), 0, SEEK_END) == 0) end = std::ftell(file.get());
  if (end < 0) {
    fail("cannot read replay file " + path);
    return false;
  }
  // The division drops a cut-off last record: 83 bytes less the header's 16 leave 67, which is 3
  // records of 20.
  const long held = (end - static_cast<long>(sizeof header)) / static_cast<long>(sizeof(ReplayFrame));
  records = static_cast<int32_t>(std::min<long>(held, ClampedFrameCount(header)));
  return true;
}

bool WriteReplayFile(const std::string& path, const ReplayHeader& header,
                     const ReplayBuffer& buffer, int* error) {
  return WriteReplayFrames(path, header, buffer.frames, error);
}

bool WriteReplayFrames(const std::string& path, const ReplayHeader& header,
                       const ReplayFrame* frames, int* error) {
  int32_t count = header.frameCount;
  if (count < 0) count = 0;
  if (count > kReplayFrames) count = kReplayFrames;
  // A copy carries the clamped count, so the header written agrees with the records behind it.
  ReplayHeader written = header;
  written.frameCount = count;
  ReplacementFile file(path);
  // The first failing step stops the chain, so Commit is reached only after everything was written
  // and finished.
  bool ok = file.Open() && file.Write(&written, sizeof written) &&
            file.Write(frames, sizeof(ReplayFrame) * static_cast<size_t>(count)) &&
            file.Finish() && file.Commit();
  if (error != nullptr) *error = file.error();
  return ok;
}

ReplayHeader HeaderForMission(const PlayState& state, int32_t startScore) {
  ReplayHeader header;
  header.difficulty = state.setup.difficulty;
  header.mission = state.setup.mission;
  // At clock 1000 this gives 1002, meaning records 0 to 1001; a count beyond the buffer is cut
  // when written.
  header.frameCount = state.missionClock + 2;
  header.startScore = startScore;
  return header;
}

}  // namespace dusk
