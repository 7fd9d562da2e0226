#pragma once
// The archive index (".afl") and the copying of one entry out of the data file (".afd").
//
// The index is a run of records with no header: a length byte L, the entry name in Shift-JIS
// with its NUL (L - 9 bytes), the entry's start and end offsets in the data file (big-endian
// 32-bit) and one byte that is not interpreted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/archive/packed_io.h"

namespace dusk {

inline constexpr int kIndexRecordFixedBytes = 9;  // the two offsets and the spare byte

struct IndexRecord {
  std::string name;  // Shift-JIS bytes before the NUL, format suffix included
  uint32_t start;    // first byte in the data file
  uint32_t end;      // one past the last byte
};

// Reads the record at `offset` of the index. Returns the offset of the next record, or nullopt
// at the end of the index, including a record cut short or too short to hold its offsets.
std::optional<uint64_t> ReadIndexRecord(PackedInput& index, uint64_t offset, IndexRecord& record);

// The first record whose name equals `shiftJisName` ignoring the case of ASCII letters.
std::optional<IndexRecord> FindIndexRecord(PackedInput& index, std::string_view shiftJisName);

// Copies entries out of an archive and owns the copy until DeleteEntry.
class ArchiveIndex {
 public:
  ArchiveIndex() = default;
  virtual ~ArchiveIndex();
  ArchiveIndex(const ArchiveIndex&) = delete;
  ArchiveIndex& operator=(const ArchiveIndex&) = delete;

  // Looks `entryName` (UTF-8) up in archiveBase + ".afl" and copies its bytes out of
  // archiveBase + ".afd" into the file `entryName` in `folder`, which this object then owns.
  // False when the archive is missing, the name is not in it, or its bytes are not all there.
  bool ExtractEntry(const std::string& archiveBase, std::string_view entryName,
                    const std::string& folder);
  // Deletes the copied-out entry, if any, and forgets it.
  void DeleteEntry();
  // Path of the copied-out entry; empty when there is none.
  const std::string& entryPath() const { return entryPath_; }

 private:
  std::string entryPath_;
};

}  // namespace dusk
