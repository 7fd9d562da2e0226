/*
 * Looks a name up by walking the index from its start, then copies the byte range found there from
 * the data file into a file of its own. ArchiveIndex remembers the path of at most one such copy
 * and removes it on the next successful lookup, on DeleteEntry or on destruction.
 */
#include "shared/archive/archive_index.h"

#include <algorithm>
#include <cstdio>

#include "shared/archive/archive_names.h"
#include "shared/archive/big_endian.h"
#include "shared/text/shift_jis.h"

namespace dusk {
namespace {

constexpr size_t kCopyBlockSize = 10000;

// Copies bytes [start, end) of `data` into `out`; false unless all of them were there.
bool CopyRange(PackedInput& data, uint64_t start, uint64_t end, FileOutput& out) {
  uint8_t block[kCopyBlockSize];
  uint64_t position = start;
  // A range of 25000 bytes is copied as 10000, 10000 and 5000. An empty range succeeds and writes
  // nothing.
  while (position < end) {
    size_t want = static_cast<size_t>(std::min<uint64_t>(kCopyBlockSize, end - position));
    size_t got = data.ReadAt(position, block, want);
    if (got != want || !out.Write(block, got)) return false;
    position += got;
  }
  return true;
}

}  // namespace

std::optional<uint64_t> ReadIndexRecord(PackedInput& index, uint64_t offset, IndexRecord& record) {
  uint8_t length = 0;
  if (index.ReadAt(offset, &length, 1) != 1) return std::nullopt;
  // A smaller length would make the unsigned subtraction below wrap round to a huge name field.
  if (length < kIndexRecordFixedBytes) return std::nullopt;
  uint8_t body[256];
  if (index.ReadAt(offset + 1, body, length) != length) return std::nullopt;
  // For the name "A.af" the length byte is 14: the name field takes 5 bytes, the offsets start at
  // body[5] and body[9], and the next record begins 15 bytes on.
  size_t nameField = length - kIndexRecordFixedBytes;
  size_t nameLength = 0;
  while (nameLength < nameField && body[nameLength] != 0) ++nameLength;
  record.name.assign(reinterpret_cast<const char*>(body), nameLength);
  record.start = ReadBigEndian32(body + nameField);
  record.end = ReadBigEndian32(body + nameField + 4);
  return offset + 1 + length;
}

std::optional<IndexRecord> FindIndexRecord(PackedInput& index, std::string_view shiftJisName) {
  IndexRecord record;
  uint64_t offset = 0;
  // The walk stops at the first unreadable record, so entries behind a broken one are not found.
  while (std::optional<uint64_t> next = ReadIndexRecord(index, offset, record)) {
    if (ShiftJisNamesEqualIgnoringCase(record.name, shiftJisName)) return record;
    offset = *next;
  }
  return std::nullopt;
}

ArchiveIndex::~ArchiveIndex() { DeleteEntry(); }

bool ArchiveIndex::ExtractEntry(const std::string& archiveBase, std::string_view entryName,
                                const std::string& folder) {
  std::optional<std::string> shiftJisName = Utf8ToShiftJis(entryName);
  if (!shiftJisName) return false;
  std::optional<IndexRecord> record;
  {
    FileInput index;
    if (!index.Open(archiveBase + ".afl")) return false;
    record = FindIndexRecord(index, *shiftJisName);
  }
  if (!record || record->end < record->start) return false;
  FileInput data;
  if (!data.Open(archiveBase + ".afd")) return false;

  // The old copy must go before the new file is created, since both may have the same path. A
  // failed lookup returns earlier and leaves the old copy in place.
  DeleteEntry();
  std::string path = folder + "/" + std::string(entryName);
  FileOutput out;
  if (!out.Create(path)) return false;
  bool copied = CopyRange(data, record->start, record->end, out);
  // Close stands first so that it runs even after a failed copy, before the partial file is
  // removed.
  if (!out.Close() || !copied) {
    std::remove(path.c_str());
    return false;
  }
  entryPath_ = path;
  return true;
}

void ArchiveIndex::DeleteEntry() {
  if (entryPath_.empty()) return;
  std::remove(entryPath_.c_str());
  entryPath_.clear();
}

}  // namespace dusk
