#pragma once
// The single-instance rule shared by duskrift and dusksetup: only one of the two programs
// runs at a time on one working folder, because both rewrite that folder's "common.dat".
// An exclusive flock on the lock file "dr_lumenmutex.lock" in the working folder stands in
// for a named mutex: two programs sharing a folder always exclude each other whatever their
// environment, and the file (mode 0600) cannot be held by other users. The kernel drops the
// lock when the process ends, so a crashed program never leaves a stale lock behind. The file
// itself stays in the folder; it holds nothing.

#include <filesystem>
#include <string>

#include "shared/text/ui_language.h"

namespace dusk {

inline constexpr char kInstanceLockFileName[] = "dr_lumenmutex.lock";

class InstanceLock {
 public:
  // `folder`: the folder whose records the lock protects (the working folder by default).
  explicit InstanceLock(std::filesystem::path folder = ".") : folder_(std::move(folder)) {}
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  enum class Status { kAcquired, kHeldByOther, kUnavailable };

  // Takes the lock. kHeldByOther: the game or the configuration program already runs on this
  // folder; kUnavailable: the lock file cannot be made, opened or locked (see problem()).
  Status TryAcquire();
  // The same, as a flag: true only when the lock is now held.
  bool Acquire() { return TryAcquire() == Status::kAcquired; }
  // Gives the lock back (also done by the destructor).
  void Release();
  bool held() const { return fd_ >= 0; }

  std::filesystem::path LockFilePath() const { return folder_ / kInstanceLockFileName; }
  // Why the last TryAcquire gave kUnavailable, as a sentence for the player; empty otherwise.
  std::string problem(UiLanguage language) const;

 private:
  Status Unavailable(const std::string& reason);

  std::filesystem::path folder_;
  int fd_ = -1;
  std::string reason_;  // the system's reason of the last kUnavailable; empty otherwise
};

}  // namespace dusk
