#include "shared/files/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include "shared/files/regular_file.h"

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

// Follows symbolic links from `path` to the name of the file they lead to, which need not
// exist yet. False with `error` set for a loop of links or a link that cannot be read.
bool FollowLinks(std::filesystem::path path, std::filesystem::path& file, int& error) {
  constexpr int kMaxLinks = 40;  // as the kernel allows when it resolves a path
  for (int link = 0; link <= kMaxLinks; ++link) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      file = path;
      return true;
    }
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) {
      error = ec.value();
      return false;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = ELOOP;
  return false;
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

bool ReplacementFile::Fail() { return FailWith(errno != 0 ? errno : EIO); }

bool ReplacementFile::FailWith(int error) {
  if (error_ == 0) error_ = error;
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
  int linkError = 0;
  if (!FollowLinks(target_, replaced_, linkError)) return FailWith(linkError);
  struct stat existing {};
  const bool exists = ::lstat(replaced_.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return Fail();
  if (exists) {
    if (S_ISDIR(existing.st_mode)) return FailWith(EISDIR);
    if (!S_ISREG(existing.st_mode)) return FailWith(kNotRegularFile);
    // The rename needs only the folder's permission: the file's own is checked here, also
    // for root, whom access() lets write anything.
    if ((existing.st_mode & 0222) == 0 ||
        ::faccessat(AT_FDCWD, replaced_.c_str(), W_OK, AT_EACCESS) != 0)
      return FailWith(EACCES);
  }
  // An existing file's temporary is private until it has the file's own bits.
  const mode_t createMode = exists ? 0600 : 0666;
  // O_EXCL also refuses a symbolic link at the name, wherever it points.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = TemporaryNameBeside(replaced_);
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    createMode);
    if (fd >= 0) {
      fd_ = fd;
      temporary_ = candidate;
      if (!exists) return true;
      // Another owner's file (written by root) stays theirs. Only a privileged process may
      // give a file away, so a failure here leaves the writer's own: not an error.
      [[maybe_unused]] const int owned = ::fchown(fd_, existing.st_uid, existing.st_gid);
      if (::fchmod(fd_, existing.st_mode & 07777) != 0) return Fail();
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
  if (::rename(temporary_.c_str(), replaced_.c_str()) != 0) return Fail();
  temporary_.clear();
  committed_ = true;
  SyncFolderOf(replaced_);
  return true;
}

}  // namespace dusk
