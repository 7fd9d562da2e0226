#pragma once
// Whole-block file access for the fixed-size files (records, stage maps and their side files).
// Writing goes through a ReplacementFile, so a crash or a full disk part-way never leaves a
// truncated file behind.

#include <cstddef>
#include <filesystem>

namespace dusk {

enum class FileReadStatus {
  kRead,     // the file was read (perhaps shorter than asked for)
  kMissing,  // there is no file at the path
  kFailed,   // something is there but cannot be read: not a regular file, no permission, an
             // I/O error
};

struct FileReadResult {
  FileReadStatus status = FileReadStatus::kFailed;
  std::size_t count = 0;  // bytes read
  int error = 0;          // errno of the failure, or kNotRegularFile (regular_file.h)
};

// Reads up to `size` bytes from the start of the file into `buffer`.
FileReadResult ReadFilePrefix(const std::filesystem::path& path, void* buffer, std::size_t size);

// Replaces the file at `path` with `size` bytes. Returns false (target untouched, no temporary
// left, the errno in `error` when given) when any step fails.
bool WriteFileReplacing(const std::filesystem::path& path, const void* data, std::size_t size,
                        int* error = nullptr);

}  // namespace dusk
