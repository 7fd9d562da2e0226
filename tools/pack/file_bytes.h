#pragma once
// Whole-file reading and safe writing for the packing tool.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dusk {

// False when the file cannot be opened or read, or is not a regular file; `error` (when
// given) receives the errno or kNotRegularFile.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, int* error = nullptr);

// Writes to a unique temporary file beside `path`, syncs it and renames it over `path`, so a
// failed write never leaves a half-written file under the final name nor touches an old one.
// On failure `error` (when given) receives the errno.
bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes, int* error = nullptr);

// "cannot read PATH (reason)" and "cannot write PATH (reason)".
std::string CannotRead(const std::string& path, int error);
std::string CannotWrite(const std::string& path, int error);

}  // namespace dusk
