// The archive index: the fuzzer's bytes serve as both the index and the data file. Every record
// is read in memory, then the reader looks up the first few names end to end (copying the
// entry out, unpacking it, cleaning up).

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shared/archive/archive_index.h"
#include "shared/archive/archive_reader.h"
#include "shared/text/shift_jis.h"

namespace {

constexpr int kLookups = 4;

// A data folder for the run, removed when the fuzzer exits.
class FuzzFolder {
 public:
  FuzzFolder() {
    path_ = (std::filesystem::temp_directory_path() / "archive-fuzz-XXXXXX").string();
    if (mkdtemp(path_.data()) == nullptr) std::abort();
  }
  ~FuzzFolder() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dusk::MemoryInput index({data, size});
  dusk::IndexRecord record;
  std::vector<std::string> names;
  uint64_t offset = 0;
  while (std::optional<uint64_t> next = dusk::ReadIndexRecord(index, offset, record)) {
    if (*next <= offset) std::abort();  // every record moves the scan on
    offset = *next;
    if (names.size() < kLookups) {
      if (std::optional<std::string> name = dusk::ShiftJisToUtf8(record.name)) {
        names.push_back(*name);
      }
    }
    dusk::FindIndexRecord(index, record.name);
  }

  static const FuzzFolder fuzzFolder;
  const std::string& folder = fuzzFolder.path();
  WriteFile(folder + "/gamedat.afl", data, size);
  WriteFile(folder + "/gamedat.afd", data, size);
  static dusk::ArchiveReader reader({folder, "gamedat", false});
  for (const std::string& name : names) {
    std::string path = reader.ExtractFile(name);
    bool found = reader.found();
    if (found && !std::filesystem::exists(path)) std::abort();
    reader.Cleanup();
    if (found && std::filesystem::exists(path)) std::abort();  // the temporaries go
  }
  // Nothing but the archive ever lies in the data folder.
  auto entries = std::filesystem::directory_iterator(folder);
  if (std::distance(begin(entries), end(entries)) != 2) std::abort();
  return 0;
}
