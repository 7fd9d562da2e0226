#pragma once
// Reading and writing "common.dat". Both programs read it once and write the whole block
// back; the write never leaves a truncated file behind, even if it fails half-way.

#include <filesystem>
#include <string>

#include "shared/records/records_file.h"
#include "shared/text/ui_language.h"

namespace dusk {

enum class RecordsReadStatus {
  kRead,        // the file's bytes are in the block
  kMissing,     // no file yet: the defaults, and the first write creates it
  kUnreadable,  // a file is there but cannot be read: the defaults, and it must not be written
};

// Fills `records` with the defaults, then overlays up to 2,432 bytes of the file at `path`
// (the working folder's "common.dat" unless told otherwise). A short file overwrites only the
// bytes it has. No field is range-checked. `error` receives the errno of an unreadable file.
RecordsReadStatus ReadRecords(RecordsFile& records,
                              const std::filesystem::path& path = kRecordsFileName,
                              int* error = nullptr);

// Writes the whole 2,432-byte block to `path`. The bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the old file, so a crash or a full
// disk keeps the previous file intact. Returns false (and leaves the old file) on failure,
// with the errno in `error` when given.
bool WriteRecords(const RecordsFile& records,
                  const std::filesystem::path& path = kRecordsFileName, int* error = nullptr);

// A first start's one difference from the defaults: when there was no file to read (missing,
// or unreadable and so left alone), the menus speak the system's language, English for every
// system that is not Japanese.
void ApplyFirstStartLanguage(RecordsFile& records, RecordsReadStatus status,
                             UiLanguage systemLanguage);

// What the programs tell the player, one or two sentences each, with the system's reason.
std::string RecordsUnreadableMessage(const std::filesystem::path& path, int error,
                                     UiLanguage language);
std::string RecordsUnwritableMessage(const std::filesystem::path& path, int error,
                                     UiLanguage language);

}  // namespace dusk
