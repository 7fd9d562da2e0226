#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dusk {

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::Status InstanceLock::Unavailable(const std::string& reason) {
  reason_ = reason;
  return Status::kUnavailable;
}

std::string InstanceLock::problem(UiLanguage language) const {
  if (reason_.empty()) return {};
  const std::string name = "\"" + LockFilePath().string() + "\"";
  if (language == UiLanguage::kJapanese)
    return "duskriftとdusksetupの同時起動を防ぐロックファイル" + name + "を使えません(" +
           reason_ + ")。";
  return "The lock file " + name +
         " that keeps duskrift and dusksetup from running at the same time cannot be used (" +
         reason_ + ").";
}

InstanceLock::Status InstanceLock::TryAcquire() {
  if (held()) return Status::kAcquired;
  reason_.clear();
  const std::string path = LockFilePath().string();
  // Never through a planted symbolic link; O_NONBLOCK so a FIFO at the name cannot hang us.
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  // A read-only folder that already holds the file: a lock needs no write access.
  if (fd < 0 && (errno == EROFS || errno == EACCES)) {
    const int createError = errno;
    fd = ::open(path.c_str(), O_RDONLY | kFlags);
    if (fd < 0) errno = createError;
  }
  if (fd < 0) return Unavailable(std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Unavailable("not a regular file");
  }
  // flock belongs to the open file description, so even a second open in this same process
  // is refused while the first holds it.
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Status::kHeldByOther;
    return Unavailable(std::strerror(error));
  }
  fd_ = fd;
  return Status::kAcquired;
}

void InstanceLock::Release() {
  if (!held()) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace dusk
