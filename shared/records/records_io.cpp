#include "shared/records/records_io.h"

#include <cstring>

#include "shared/records/file_block.h"

namespace dusk {

RecordsReadStatus ReadRecords(RecordsFile& records, const std::filesystem::path& path,
                              int* error) {
  records = DefaultRecords();
  unsigned char bytes[kRecordsFileSize];
  const FileReadResult read = ReadFilePrefix(path, bytes, sizeof bytes);
  if (error) *error = read.error;
  switch (read.status) {
    case FileReadStatus::kRead:
      std::memcpy(&records, bytes, read.count);
      return RecordsReadStatus::kRead;
    case FileReadStatus::kMissing:
      return RecordsReadStatus::kMissing;
    case FileReadStatus::kFailed:
      break;
  }
  return RecordsReadStatus::kUnreadable;
}

bool WriteRecords(const RecordsFile& records, const std::filesystem::path& path, int* error) {
  return WriteFileReplacing(path, &records, kRecordsFileSize, error);
}

std::string RecordsUnreadableMessage(const std::filesystem::path& path, int error) {
  return "\"" + path.string() + "\" cannot be read (" + std::strerror(error) +
         "). The default settings are used, and the file is not written in this run.";
}

std::string RecordsUnwritableMessage(const std::filesystem::path& path, int error) {
  return "\"" + path.string() + "\" could not be written (" + std::strerror(error) +
         "). The settings and records of this run are not saved.";
}

}  // namespace dusk
