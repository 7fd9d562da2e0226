/*
 * Implements the decoders' byte sources and sinks over memory and over file descriptors. Each read
 * names its own offset, so one input can serve several streams, while writes append in call order.
 * The file classes own their descriptor, with -1 for none: opening closes the previous one and the
 * destructor closes what is left.
 */
#include "shared/archive/packed_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "shared/files/regular_file.h"

namespace dusk {

size_t MemoryInput::ReadAt(uint64_t offset, uint8_t* dst, size_t n) {
  // Must come before the unsigned subtraction: with 10 bytes, offset 12 would wrap to a huge
  // count, while offset 8 and n 5 give 2.
  if (offset >= bytes_.size()) return 0;
  size_t count = std::min<uint64_t>(n, bytes_.size() - offset);
  std::memcpy(dst, bytes_.data() + offset, count);
  return count;
}

FileInput::~FileInput() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileInput::Open(const std::string& path) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = OpenRegularFile(path, &error_);
  return fd_ >= 0;
}

size_t FileInput::ReadAt(uint64_t offset, uint8_t* dst, size_t n) {
  if (fd_ < 0) return 0;
  size_t done = 0;
  while (done < n) {
    ssize_t got = ::pread(fd_, dst + done, n - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

bool MemoryOutput::Write(const uint8_t* src, size_t n) {
  bytes.insert(bytes.end(), src, src + n);
  return true;
}

FileOutput::~FileOutput() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileOutput::Create(const std::string& path) {
  if (fd_ >= 0) ::close(fd_);
  failed_ = false;
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

bool FileOutput::Write(const uint8_t* src, size_t n) {
  if (fd_ < 0 || failed_) return false;
  size_t done = 0;
  while (done < n) {
    ssize_t put = ::write(fd_, src + done, n - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // Part of the block may already be in the file, so later writes are refused and Close
      // returns false.
      failed_ = true;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

bool FileOutput::Close() {
  if (fd_ < 0) return false;
  // close stands first in the test so that the descriptor is released even after a failed write.
  bool ok = ::close(fd_) == 0 && !failed_;
  fd_ = -1;
  return ok;
}

}  // namespace dusk
