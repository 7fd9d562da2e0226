#include "game/replay/replay_file.h"

#include <cstdio>
#include <memory>

namespace dusk {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool ValidMission(int32_t mission) { return (mission >= 1 && mission <= 26) || mission == 999; }

}  // namespace

bool ReadReplayFile(const std::string& path, ReplayHeader& header, ReplayBuffer& buffer,
                    std::string* error) {
  auto fail = [error](const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
  };
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return fail("cannot open replay file " + path);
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
  std::fread(buffer.frames, sizeof(ReplayFrame), static_cast<size_t>(count), file.get());
  header = read;
  return true;
}

bool WriteReplayFile(const std::string& path, const ReplayHeader& header,
                     const ReplayBuffer& buffer) {
  int32_t count = header.frameCount;
  if (count < 0) count = 0;
  if (count > kReplayFrames) count = kReplayFrames;
  ReplayHeader written = header;
  written.frameCount = count;
  const std::string temporary = path + ".tmp";
  {
    File file(std::fopen(temporary.c_str(), "wb"));
    if (!file) return false;
    bool ok = std::fwrite(&written, sizeof written, 1, file.get()) == 1;
    ok = ok && std::fwrite(buffer.frames, sizeof(ReplayFrame), static_cast<size_t>(count),
                           file.get()) == static_cast<size_t>(count);
    ok = std::fflush(file.get()) == 0 && ok;
    if (!ok) {
      file.reset();
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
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
