// Feeds arbitrary bytes to ReadRecords as "common.dat", writes the block back and checks that
// what was read survives the round trip unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "shared/records/records_io.h"

namespace {

std::filesystem::path WorkFolder() {
  // The static initialiser runs once, so the folder is created on the first call only and later
  // inputs reuse it.
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("dusk_records_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = WorkFolder() / dusk::kRecordsFileName;
  {
    // The inner block closes the stream, which flushes the bytes to disk before ReadRecords opens
    // the same path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  dusk::RecordsFile records;
  // A file of any length, even an empty one, has to report kRead.
  if (dusk::ReadRecords(records, path) != dusk::RecordsReadStatus::kRead) std::abort();
  // Bytes past kRecordsFileSize are left out of the comparison, and a shorter file is compared
  // only over its own length.
  const std::size_t overlaid = size < dusk::kRecordsFileSize ? size : dusk::kRecordsFileSize;
  if (std::memcmp(&records, data, overlaid) != 0) std::abort();

  if (!dusk::WriteRecords(records, path)) std::abort();
  dusk::RecordsFile again;
  if (dusk::ReadRecords(again, path) != dusk::RecordsReadStatus::kRead) std::abort();
  // This compares the whole block, including the part a short file did not supply.
  if (std::memcmp(&records, &again, sizeof records) != 0) std::abort();
  return 0;
}
