/*
 * Moves the records block between memory and its file, and words the two failure messages. The
 * status from ReadRecords steers what follows: ApplyFirstStartLanguage needs it together with the
 * block just filled, and the error number is what the message functions turn into a reason.
 * WriteRecords takes no status, so its caller must hold back after kUnreadable.
 */
#include "shared/records/records_io.h"

#include <cstring>

#include "shared/files/file_block.h"
#include "shared/files/regular_file.h"

namespace dusk {

RecordsReadStatus ReadRecords(RecordsFile& records, const std::filesystem::path& path,
                              int* error) {
  // The copy below covers read.count bytes only: with a 100-byte file, bytes 100 onwards keep
  // these defaults.
  records = DefaultRecords();
  // A separate buffer keeps the defaults whole when a read fails, since nothing is copied unless
  // the status is kRead.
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

void ApplyFirstStartLanguage(RecordsFile& records, RecordsReadStatus status,
                             UiLanguage systemLanguage) {
  // A block read from a file keeps its own menuLanguage.
  if (status != RecordsReadStatus::kRead) records.menuLanguage = MenuLanguageOf(systemLanguage);
}

std::string RecordsUnreadableMessage(const std::filesystem::path& path, int error,
                                     UiLanguage language) {
  const std::string name = "\"" + path.string() + "\"";
  const std::string reason = FileErrorText(error);
  if (language == UiLanguage::kJapanese)
    return name + "を読み込めません（" + reason +
           "）。既定の設定を使い、このファイルには今回書き込みません。";
  return name + " cannot be read (" + reason +
         "). The default settings are used, and the file is not written in this run.";
}

std::string RecordsUnwritableMessage(const std::filesystem::path& path, int error,
                                     UiLanguage language) {
  const std::string name = "\"" + path.string() + "\"";
  const std::string reason = FileErrorText(error);
  if (language == UiLanguage::kJapanese)
    return name + "に書き込めませんでした（" + reason +
           "）。今回の設定と記録は保存されていません。";
  return name + " could not be written (" + reason +
         "). The settings and records of this run are not saved.";
}

}  // namespace dusk
