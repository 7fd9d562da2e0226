#include "game/replay/replay_file.h"

#include <cstdio>
#include <memory>

#include "shared/files/regular_file.h"
#include "shared/files/replacement_file.h"

namespace dusk {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool ValidMission(int32_t mission) { return (mission >= 1 && mission <= 26) || mission == 999; }

}  // namespace

bool ReadReplayFile(const std::string& path, ReplayHeader& header, ReplayBuffer& buffer,
                    std::string* error, int32_t* recordsRead) {
  auto fail = [error](const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
  };
  int openError = 0;
  File file(OpenRegularFileStream(path, &openError));
  if (!file) return fail("cannot open replay file " + path + " (" + FileErrorText(openError) + ")");
  ReplayHeader read;
  if (std::fread(&read, sizeof read, 1, file.get()) != 1)
    return fail("replay file " + path + " is shorter than its 16-byte header");
  if (read.difficulty < 0 || read.difficulty > 4)
    return fail("replay file " + path + " names difficulty " + std::to_string(read.difficulty));
  if (!ValidMission(read.mission))
    return fail("replay file " + path + " names mission " + std::to_string(read.mission));
  int32_t count = read.frameCount;
  if (count < 0) count = 0;
  if (count > kReplayFrames) count = kReplayFrames;
  const size_t frames =
      std::fread(buffer.frames, sizeof(ReplayFrame), static_cast<size_t>(count), file.get());
  if (recordsRead != nullptr) *recordsRead = static_cast<int32_t>(frames);
  header = read;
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
  ReplayHeader written = header;
  written.frameCount = count;
  ReplacementFile file(path);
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
  header.frameCount = state.missionClock + 2;
  header.startScore = startScore;
  return header;
}

}  // namespace dusk
