#include "shared/records/replacement_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <string>

namespace dusk {
namespace {

// A name nobody can predict: the process id, a counter and a random number.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937 random{std::random_device{}()};
  std::filesystem::path candidate = target;
  candidate += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
               std::to_string(random());
  return candidate;
}

bool WriteFully(int fd, const unsigned char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {  // a device that takes nothing more is full
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void SyncFolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

ReplacementFile::ReplacementFile(std::filesystem::path target) : target_(std::move(target)) {}

ReplacementFile::~ReplacementFile() {
  if (!committed_) Discard();
}

bool ReplacementFile::Fail() {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
  Discard();
  return false;
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  finished_ = false;
}

bool ReplacementFile::Open() {
  if (error_ != 0 || fd_ >= 0 || finished_ || committed_) return false;
  // O_EXCL also refuses a symbolic link at the name, wherever it points.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = TemporaryNameBeside(target_);
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd_ = fd;
      temporary_ = candidate;
      return true;
    }
    if (errno != EEXIST) return Fail();
  }
  return Fail();
}

bool ReplacementFile::Write(const void* data, std::size_t size) {
  if (fd_ < 0) return false;
  if (!WriteFully(fd_, static_cast<const unsigned char*>(data), size)) return Fail();
  return true;
}

bool ReplacementFile::Finish() {
  if (fd_ < 0) return false;
  if (::fsync(fd_) != 0) return Fail();
  // close can report a delayed write failure.
  int result = ::close(fd_);
  fd_ = -1;
  if (result != 0) return Fail();
  finished_ = true;
  return true;
}

bool ReplacementFile::Commit() {
  if (!finished_) return false;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail();
  temporary_.clear();
  committed_ = true;
  SyncFolderOf(target_);
  return true;
}

}  // namespace dusk
