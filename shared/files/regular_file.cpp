#include "shared/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dusk {
namespace {

int Failed(int* error, int number) {
  if (error != nullptr) *error = number;
  return -1;
}

}  // namespace

std::string FileErrorText(int error) {
  if (error == kNotRegularFile) return "not a regular file";
  return std::strerror(error);
}

int OpenRegularFile(const std::filesystem::path& path, int* error) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. Only the open
  // needs it; the type is known before anything is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A socket, or a device without a driver, cannot be opened at all.
    return Failed(error, errno == ENXIO ? kNotRegularFile : errno);
  }
  struct stat status {};
  int number = 0;
  if (::fstat(fd, &status) != 0) {
    number = errno;
  } else if (S_ISDIR(status.st_mode)) {
    number = EISDIR;
  } else if (!S_ISREG(status.st_mode)) {
    number = kNotRegularFile;
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    number = errno;
  }
  if (number != 0) {
    ::close(fd);
    return Failed(error, number);
  }
  return fd;
}

std::FILE* OpenRegularFileStream(const std::filesystem::path& path, int* error) {
  int fd = OpenRegularFile(path, error);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) {
    Failed(error, errno);
    ::close(fd);
  }
  return file;
}

bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                     std::vector<std::uint8_t>& bytes, int* error) {
  bytes.clear();
  int fd = OpenRegularFile(path, error);
  if (fd < 0) return false;
  struct stat status {};
  int number = 0;
  if (::fstat(fd, &status) != 0) {
    number = errno;
  } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    number = EFBIG;
  } else {
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        number = errno;
        break;
      }
      if (n == 0) break;  // shortened while being read: what is there
      done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
  }
  ::close(fd);
  if (number != 0) {
    bytes.clear();
    Failed(error, number);
    return false;
  }
  return true;
}

}  // namespace dusk
