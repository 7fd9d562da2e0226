#include "tools/pack/file_bytes.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "shared/archive/packed_io.h"

namespace dusk {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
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
