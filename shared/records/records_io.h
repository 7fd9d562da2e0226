#pragma once
// Reading and writing "common.dat". Both programs read it once and write the whole block
// back; the write never leaves a truncated file behind, even if it fails half-way.

#include <filesystem>

#include "shared/records/records_file.h"

namespace dusk {

// Fills `records` with the defaults, then overlays up to 2,432 bytes of the file at `path`
// (the working folder's "common.dat" unless told otherwise). A missing or unreadable file
// leaves the defaults; a short one overwrites only the bytes it has. No field is range-checked.
// Returns true when the file was read.
bool ReadRecords(RecordsFile& records,
                 const std::filesystem::path& path = kRecordsFileName);

// Writes the whole 2,432-byte block to `path`. The bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the old file, so a crash or a full
// disk keeps the previous file intact. Returns false (and leaves the old file) on failure.
bool WriteRecords(const RecordsFile& records,
                  const std::filesystem::path& path = kRecordsFileName);

}  // namespace dusk
