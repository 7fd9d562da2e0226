#pragma once
// The single-instance rule shared by duskrift and dusksetup: only one of the two programs
// runs at a time for a user. An exclusive flock on a per-user lock file named
// "dr_lumenmutex" stands in for a named mutex; the kernel drops it when the process ends,
// so a crashed program never leaves a stale lock behind.

#include <string>

namespace dusk {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  enum class Status { kAcquired, kHeldByOther, kUnavailable };

  // Takes the lock. kHeldByOther: the game or the configuration program already runs;
  // kUnavailable: the lock file cannot be opened at all.
  Status TryAcquire();
  // The same, as a flag: true only when the lock is now held.
  bool Acquire() { return TryAcquire() == Status::kAcquired; }
  // Gives the lock back (also done by the destructor).
  void Release();
  bool held() const { return fd_ >= 0; }

  // Where the lock file lives: $XDG_RUNTIME_DIR/dr_lumenmutex, else
  // <temp folder>/dr_lumenmutex-<uid>.
  static std::string LockFilePath();

 private:
  int fd_ = -1;
};

}  // namespace dusk
