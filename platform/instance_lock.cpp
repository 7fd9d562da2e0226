#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace dusk {

InstanceLock::~InstanceLock() { Release(); }

std::string InstanceLock::LockFilePath() {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeDir && *runtimeDir) return std::string(runtimeDir) + "/dr_lumenmutex";
  std::error_code ec;
  std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  return (tmp / ("dr_lumenmutex-" + std::to_string(getuid()))).string();
}

InstanceLock::Status InstanceLock::TryAcquire() {
  if (held()) return Status::kAcquired;
  int fd = open(LockFilePath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Status::kUnavailable;
  // flock belongs to the open file description, so even a second open in this same process
  // is refused while the first holds it.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return Status::kHeldByOther;
  }
  fd_ = fd;
  return Status::kAcquired;
}

void InstanceLock::Release() {
  if (!held()) return;
  flock(fd_, LOCK_UN);
  close(fd_);
  fd_ = -1;
}

}  // namespace dusk
