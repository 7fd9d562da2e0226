#include "tools/pack/file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "shared/archive/packed_io.h"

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

bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
  std::string temporary = path + ".tmp";
  FileOutput out;
  if (!out.Create(temporary)) return false;
  bool written = out.Write(bytes.data(), bytes.size());
  if (!out.Close() || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace dusk
