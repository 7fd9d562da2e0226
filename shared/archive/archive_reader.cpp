/*
 * Turns a requested name into the path of a readable file, trying each packed format before a
 * plain loose file. Packed copies and their unpacked results go into one temporary folder, made on
 * first need and kept across lookups. The reader tracks a single result, so each ExtractFile call
 * first cleans up the previous one and makes its path invalid.
 */
#include "shared/archive/archive_reader.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "shared/archive/archive_names.h"
#include "shared/archive/temp_folder.h"

namespace dusk {
namespace {

bool IsRegularFile(const std::string& path) {
  // With the error_code overload a failed query yields false instead of an exception.
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// A loose file in `folder` named `name` in any letter case. The exact name is tried first;
// otherwise the first match in name order, so the result does not depend on directory order.
std::optional<std::string> FindLooseFile(const std::string& folder, const std::string& name) {
  std::string exact = folder + "/" + name;
  if (IsRegularFile(exact)) return exact;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return std::nullopt;
  std::optional<std::string> best;
  for (const std::filesystem::directory_entry& entry : entries) {
    std::string candidate = entry.path().filename().string();
    if (!Utf8NamesEqualIgnoringCase(candidate, name)) continue;
    if (!IsRegularFile(entry.path().string())) continue;
    // Keeps the smallest name in byte order: "MAP.bmp" wins over "Map.bmp", as 'A' sorts before
    // 'a'.
    if (!best || candidate < *best) best = candidate;
  }
  if (!best) return std::nullopt;
  return folder + "/" + *best;
}

}  // namespace

ArchiveReader::~ArchiveReader() {
  Cleanup();
  if (!tempFolder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(tempFolder_, ignored);
  }
}

std::string ArchiveReader::MissingFileText(std::string_view plainName) {
  return " File: " + std::string(plainName) +
         " がありません。\nﾌﾟﾛｸﾞﾗﾑが強制終了します。OKを押して下さい。";
}

std::string ArchiveReader::ExtractFile(std::string_view name) {
  Cleanup();
  // Lower-casing comes first because the suffix match is case-sensitive: "MAPCHIP.bmp.AF2" becomes
  // "mapchip.bmp". A name such as ".af" ends up empty and is refused below.
  std::string plain = StripPackedSuffix(LowerAsciiLetters(name));
  if (!IsAcceptableRequestName(name) || plain.empty()) return MissingFileText(plain);

  // If no folder can be made, the packed formats are skipped but loose files still work; the next
  // call tries again.
  if (tempFolder_.empty()) tempFolder_ = MakePrivateTempFolder();
  if (!tempFolder_.empty()) {
    for (PackedFormat format : kPackedFormatsInLookupOrder) {
      std::string packedPath = FindPackedEntry(plain + std::string(PackedSuffix(format)));
      if (packedPath.empty()) continue;
      std::string unpackedPath = tempFolder_ + "/" + plain;
      if (DecodePackedFile(format, packedPath, unpackedPath, buffers_)) {
        unpackedPath_ = unpackedPath;
        return unpackedPath_;
      }
      index_.DeleteEntry();  // broken entry: its copy goes, the next format is tried
    }
  }

  if (options_.useLooseFiles) {
    if (std::optional<std::string> loose = FindLooseFile(options_.dataFolder, plain)) {
      // Cleanup reads this flag to leave the user's own file alone.
      looseFile_ = true;
      unpackedPath_ = *loose;
      return unpackedPath_;
    }
  }
  return MissingFileText(plain);
}

std::string ArchiveReader::FindPackedEntry(const std::string& entryName) {
  std::string archiveBase = options_.dataFolder + "/" + options_.archiveName;
  // The archive wins over a loose file within one format only: a loose ".af" is still tried before
  // an archived ".af2".
  if (index_.ExtractEntry(archiveBase, entryName, tempFolder_)) return index_.entryPath();
  if (!options_.useLooseFiles) return {};
  // A packed file lying loose in the data folder is unpacked just like an archive entry.
  return FindLooseFile(options_.dataFolder, entryName).value_or(std::string());
}

void ArchiveReader::Cleanup() {
  index_.DeleteEntry();
  // The flag must be read before it is reset below, or a loose file would be deleted.
  if (!looseFile_ && !unpackedPath_.empty()) std::remove(unpackedPath_.c_str());
  unpackedPath_.clear();
  looseFile_ = false;
}

bool ArchiveReader::DecodeWithSuffix(PackedFormat format, const std::string& packedPath) {
  std::string_view suffix = PackedSuffix(format);
  // Refuses a path that is nothing but the suffix, which would leave an empty output path. The
  // output lands beside the packed file and is not recorded in unpackedPath_, so Cleanup does not
  // remove it.
  if (!packedPath.ends_with(suffix) || packedPath.size() == suffix.size()) return false;
  std::string unpackedPath = packedPath.substr(0, packedPath.size() - suffix.size());
  return DecodePackedFile(format, packedPath, unpackedPath, buffers_);
}

bool ArchiveReader::DecodeRle(const std::string& packedPath) {
  return DecodeWithSuffix(PackedFormat::kRle, packedPath);
}

bool ArchiveReader::DecodeRecent(const std::string& packedPath) {
  return DecodeWithSuffix(PackedFormat::kRecent, packedPath);
}

bool ArchiveReader::DecodeHuffman(const std::string& packedPath) {
  return DecodeWithSuffix(PackedFormat::kHuffman, packedPath);
}

}  // namespace dusk
