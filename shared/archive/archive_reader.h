#pragma once
// Finds a file by its bare name in the data archive (or loose in the data folder) and hands
// back the path of a readable, unpacked copy. One reader serves one load at a time:
//
//   ArchiveReader reader;
//   std::string path = reader.ExtractFile("MAPCHIP.bmp");
//   ... load `path` with the usual loader ...
//   reader.Cleanup();   // the destructor cleans up too, e.g. on a failure path
//
// Unpacked copies live in a folder private to the process, never in the data folder, so a
// loose file is never overwritten or deleted. Not thread-safe: one reader per thread.

#include <string>
#include <string_view>
#include <utility>

#include "shared/archive/archive_index.h"
#include "shared/archive/decoders.h"

namespace dusk {

struct ArchiveReaderOptions {
  std::string dataFolder = "data";      // archive and loose files, relative to the working folder
  std::string archiveName = "gamedat";  // the archive is dataFolder/archiveName + ".afl"/".afd"
  bool useLooseFiles = true;            // false: look in the archive only (the packing tool)
};

class ArchiveReader {
 public:
  ArchiveReader() = default;
  explicit ArchiveReader(ArchiveReaderOptions options) : options_(std::move(options)) {}
  virtual ~ArchiveReader();
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  // Cleans up after the previous lookup, then looks for `name` (any letter case, with or
  // without a format suffix) in the archive as ".af", ".af2", ".af3" in that order, then as a
  // packed file lying loose in the data folder, then as a plain loose file. Returns the path of
  // the unpacked copy (valid until Cleanup) or of the loose file; when nothing is found, or the
  // name is not a bare file name, returns MissingFileText(name) instead, which no loader opens.
  std::string ExtractFile(std::string_view name);

  // Deletes the temporaries of the last lookup. A loose file is never deleted.
  void Cleanup();

  // Whether the last ExtractFile found the file.
  bool found() const { return !unpackedPath_.empty(); }

  // Unpack the packed file at packedPath (which must end in ".af", ".af2" or ".af3"
  // respectively) into the same path less the suffix. False on a broken file or a failed write;
  // the unpacked file is then removed.
  bool DecodeRle(const std::string& packedPath);
  bool DecodeRecent(const std::string& packedPath);
  bool DecodeHuffman(const std::string& packedPath);

  // The text ExtractFile returns for a file that is nowhere to be found.
  static std::string MissingFileText(std::string_view plainName);

 private:
  bool DecodeWithSuffix(PackedFormat format, const std::string& packedPath);
  // Path of the packed entry plainName + suffix: copied out of the archive, or loose.
  std::string FindPackedEntry(const std::string& entryName);

  ArchiveReaderOptions options_;
  ArchiveIndex index_;
  DecoderBuffers buffers_;
  std::string tempFolder_;    // made on first need, removed by the destructor
  std::string unpackedPath_;  // path returned by the last lookup; empty when none
  bool looseFile_ = false;    // the last lookup returned a loose file, which must stay
};

}  // namespace dusk
