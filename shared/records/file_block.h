#pragma once
// Whole-block file access for the fixed-size files (records, stage maps and their side files).
// Writing goes to a temporary file in the same folder that is flushed to disk and then renamed
// over the target, so a crash or a full disk part-way never leaves a truncated file behind.

#include <cstddef>
#include <filesystem>

namespace dusk {

// Reads up to `size` bytes from the start of the file into `buffer`. Returns the count read,
// or -1 when the file cannot be opened or read (a missing file, a folder, an I/O error).
long ReadFilePrefix(const std::filesystem::path& path, void* buffer, std::size_t size);

// Replaces the file at `path` with `size` bytes. Returns false (target untouched, no temporary
// left) when any step fails.
bool WriteFileReplacing(const std::filesystem::path& path, const void* data, std::size_t size);

}  // namespace dusk
