#include "game/replay/replay_library.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "shared/files/regular_file.h"

namespace dusk {

bool ReplayFolder(std::string& folder, std::string* error) {
  std::error_code code;
  const std::filesystem::path path = std::filesystem::current_path(code) / "replay";
  if (!code) std::filesystem::create_directories(path, code);
  if (code) {
    if (error != nullptr) *error = "cannot make the folder " + path.string() + ": " + code.message();
    return false;
  }
  folder = path.string();
  return true;
}

std::string MissionReplayName(int32_t mission) {
  char name[32];
  std::snprintf(name, sizeof name, "stage%03d.rpf", mission);
  return name;
}

std::string BestReplayName(int32_t mission, const std::string& difficultyName) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", mission);
  return std::string("stage") + number + "_" + difficultyName + "_best.rpf";
}

BestReplaySaver::~BestReplaySaver() { Wait(); }

void BestReplaySaver::Wait() {
  if (thread_.joinable()) thread_.join();
}

std::string BestReplaySaver::Reason() const {
  // The thread writes error_ before it publishes kFailed; seeing kFailed makes it safe to read.
  if (state_.load() != State::kFailed) return "";
  return error_ != 0 ? FileErrorText(error_) : "";
}

void BestReplaySaver::Start(const std::string& path, const ReplayHeader& header,
                            const ReplayBuffer& buffer) {
  Wait();
  path_ = path;
  header_ = header;
  const int32_t count = std::clamp(header.frameCount, 0, kReplayFrames);
  header_.frameCount = count;
  frames_.assign(buffer.frames, buffer.frames + count);
  state_ = State::kWriting;
#ifdef __EMSCRIPTEN__
  // No threads in the browser: the file goes into the page's memory file system at once (a
  // copy of at most a few megabytes), and the outcome is there for the next Poll.
  const bool written = WriteReplayFrames(path_, header_, frames_.data(), &error_);
  state_ = written ? State::kWritten : State::kFailed;
#else
  thread_ = std::thread([this] {
    const bool written = WriteReplayFrames(path_, header_, frames_.data(), &error_);
    state_ = written ? State::kWritten : State::kFailed;
  });
#endif
}

}  // namespace dusk
