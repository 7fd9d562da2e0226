#include "shared/records/records_io.h"

#include <cstring>

#include "shared/records/file_block.h"

namespace dusk {

bool ReadRecords(RecordsFile& records, const std::filesystem::path& path) {
  records = DefaultRecords();
  unsigned char bytes[kRecordsFileSize];
  long count = ReadFilePrefix(path, bytes, sizeof bytes);
  if (count < 0) return false;  // missing or unreadable: keep the defaults
  std::memcpy(&records, bytes, static_cast<std::size_t>(count));
  return true;
}

bool WriteRecords(const RecordsFile& records, const std::filesystem::path& path) {
  return WriteFileReplacing(path, &records, kRecordsFileSize);
}

}  // namespace dusk
