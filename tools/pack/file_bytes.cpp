#include "tools/pack/file_bytes.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "shared/archive/packed_io.h"
#include "shared/records/file_block.h"

namespace dusk {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  FileInput in;
  if (!in.Open(path)) return false;
  bytes.clear();
  constexpr size_t kStep = 1 << 20;
  for (;;) {
    size_t used = bytes.size();
    bytes.resize(used + kStep);
    size_t got = in.ReadAt(used, bytes.data() + used, kStep);
    bytes.resize(used + got);
    if (got < kStep) break;
  }
  // A read error looks like the end of the file: compare with the file's size.
  std::error_code error;
  return std::filesystem::file_size(path, error) == bytes.size() && !error;
}

bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes, int* error) {
  return WriteFileReplacing(path, bytes.data(), bytes.size(), error);
}

std::string CannotWrite(const std::string& path, int error) {
  return "cannot write " + path + " (" + std::strerror(error) + ")";
}

}  // namespace dusk
