#pragma once
// Replay files in the working folder: their names, the folder they live in, and the
// best-replay saver that writes a new best time's recording on a thread of its own. Every path
// is absolute: nothing here changes the process's current folder, which other threads share.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "game/replay/replay_file.h"

namespace dusk {

// "<working folder>/replay" for the current folder, created if missing. False (with the
// reason in `error`) when it cannot be made.
bool ReplayFolder(std::string& folder, std::string* error);

// "stage%03d.rpf": the save dialog's proposed name.
std::string MissionReplayName(int32_t mission);

// "stage%03d_%s_best.rpf": the automatic best replay, e.g. stage003_hard_best.rpf.
std::string BestReplayName(int32_t mission, const std::string& difficultyName);

// Writes the best replay on a worker thread from its own copy of the recording, so the main
// thread may start recording the next mission at once. The outcome is read back on the main
// thread, so a failed write can be told to the player.
class BestReplaySaver {
 public:
  enum class State { kIdle, kWriting, kWritten, kFailed };

  BestReplaySaver() = default;
  ~BestReplaySaver();
  BestReplaySaver(const BestReplaySaver&) = delete;
  BestReplaySaver& operator=(const BestReplaySaver&) = delete;

  // Starts writing header.frameCount records of `buffer` to `path` (an earlier write is waited
  // for first).
  void Start(const std::string& path, const ReplayHeader& header, const ReplayBuffer& buffer);
  State Poll() const { return state_.load(); }
  // The path of the last write and the system's reason when it failed (empty until Poll says
  // kFailed, so it may be asked for while the thread writes).
  const std::string& Path() const { return path_; }
  std::string Reason() const;
  // Waits for a write in progress.
  void Wait();
  // Forgets the outcome once it has been told (back to kIdle).
  void Acknowledge() { state_ = State::kIdle; }

 private:
  std::thread thread_;
  std::atomic<State> state_{State::kIdle};
  std::string path_;
  int error_ = 0;  // written by the thread before it stores its outcome in state_
  ReplayHeader header_;
  std::vector<ReplayFrame> frames_;
};

}  // namespace dusk
