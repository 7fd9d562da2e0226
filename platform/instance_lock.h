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

  // Takes the lock; false when another process holds it or the file cannot be opened.
  bool Acquire();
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
