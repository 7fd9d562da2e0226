#pragma once
// Whole-file reading and safe writing for the packing tool.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dusk {

// False when the file cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

// Writes to a temporary file beside `path`, then renames it over `path`, so a failed write
// never leaves a half-written file under the final name.
bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace dusk
