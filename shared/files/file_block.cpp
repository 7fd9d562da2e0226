/*
 * Reads the start of a regular file into a caller's buffer, and writes a whole file by way of
 * ReplacementFile.
 */
#include "shared/files/file_block.h"

#include <unistd.h>

#include <cerrno>

#include "shared/files/regular_file.h"
#include "shared/files/replacement_file.h"

namespace dusk {
namespace {

// Reads until `size` bytes or end of file; returns the count read, or -1 on a read error.
long ReadFully(int fd, unsigned char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, buffer + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

}  // namespace

FileReadResult ReadFilePrefix(const std::filesystem::path& path, void* buffer, std::size_t size) {
  FileReadResult result;
  int fd = OpenRegularFile(path, &result.error);
  if (fd < 0) {
    // A missing file gets a status of its own, so callers can tell it from one that could not be
    // opened.
    result.status = result.error == ENOENT ? FileReadStatus::kMissing : FileReadStatus::kFailed;
    return result;
  }
  long count = ReadFully(fd, static_cast<unsigned char*>(buffer), size);
  if (count < 0) {
    // Saved before close, which may change errno.
    result.error = errno;
  } else {
    // A short file is still a success: 10 bytes read with size 16 give count 10, so callers must
    // check count.
    result.status = FileReadStatus::kRead;
    result.count = static_cast<std::size_t>(count);
  }
  ::close(fd);
  return result;
}

bool WriteFileReplacing(const std::filesystem::path& path, const void* data, std::size_t size,
                        int* error) {
  ReplacementFile file(path);
  // The chain stops at the first failing step, so Commit runs only after all data was written and
  // finished.
  bool ok = file.Open() && file.Write(data, size) && file.Finish() && file.Commit();
  if (error) *error = file.error();
  return ok;
}

}  // namespace dusk
