/*
 * Derives a stage's comment and preview paths from the map path, and loads or saves the set.
 * LoadStageFiles and SaveStageFiles are built from the single-file functions, which copy the
 * structs as raw bytes. A load does not clamp the map's limits, so the caller does that before
 * using them.
 */
#include "shared/stagemap/stage_files.h"

#include <cstring>
#include <memory>

#include "shared/stagemap/stage_preview.h"

namespace dusk {
namespace {

constexpr std::string_view kCommentSuffix = ".comment";
constexpr std::string_view kPreviewExtension = "bmp";

// UTF-8 continuation bytes have the form 10xxxxxx.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::filesystem::path CommentPathFor(const std::filesystem::path& mapPath) {
  std::filesystem::path path = mapPath;
  // += appends to the name itself; /= would add a folder separator.
  path += kCommentSuffix;
  return path;
}

std::filesystem::path PreviewPathFor(const std::filesystem::path& mapPath) {
  // This is the whole path, not just the name, so a short name loses its separator too: "maps/ab"
  // becomes "mapsbmp". IsSavableMapPath catches that by comparing parent folders.
  std::string name = mapPath.string();
  // Drop the last three characters (not bytes, so a UTF-8 name is never cut mid-character).
  for (int dropped = 0; dropped < 3 && !name.empty(); ++dropped) {
    while (!name.empty() && IsUtf8Continuation(name.back())) name.pop_back();
    // With the continuation bytes gone, this removes the character's first byte, or its only one.
    if (!name.empty()) name.pop_back();
  }
  return name + std::string(kPreviewExtension);
}

bool IsSavableMapPath(const std::filesystem::path& mapPath) {
  const std::filesystem::path preview = PreviewPathFor(mapPath);
  const std::filesystem::path comments = CommentPathFor(mapPath);
  return mapPath.has_filename() && preview != mapPath && comments != mapPath &&
         preview.parent_path() == mapPath.parent_path() &&
         comments.parent_path() == mapPath.parent_path();
}

long ReadStageMapFile(const std::filesystem::path& path, StageMap& map) {
  // Read into a scratch block first so a read error part-way leaves `map` untouched.
  auto scratch = std::make_unique<StageMap>();
  const FileReadResult read = ReadFilePrefix(path, scratch.get(), kStageMapFileSize);
  if (read.status != FileReadStatus::kRead) return -1;
  std::memcpy(&map, scratch.get(), read.count);
  return static_cast<long>(read.count);
}

bool WriteStageMapFile(const std::filesystem::path& path, const StageMap& map) {
  return WriteFileReplacing(path, &map, kStageMapFileSize);
}

FileReadStatus ReadStageComments(const std::filesystem::path& path, StageComments& comments) {
  std::memset(&comments, 0, sizeof comments);
  const FileReadResult read = ReadFilePrefix(path, &comments, kCommentFileSize);
  // Clears whatever a failed read may have left, so the comments are wholly empty unless the
  // status is kRead.
  if (read.status != FileReadStatus::kRead) std::memset(&comments, 0, sizeof comments);
  return read.status;
}

bool WriteStageComments(const std::filesystem::path& path, const StageComments& comments) {
  return WriteFileReplacing(path, &comments, kCommentFileSize);
}

bool LoadStageFiles(const std::filesystem::path& mapPath, StageMap& map, StageComments& comments) {
  // A short file overwrites only its own length, so without this the previous stage would show
  // through.
  std::memset(&map, 0, sizeof map);
  bool mapRead = ReadStageMapFile(mapPath, map) >= 0;
  // Runs even if the map failed, so `comments` never keeps the previous stage's notes.
  bool commentsUsable = ReadStageComments(CommentPathFor(mapPath), comments) !=
                        FileReadStatus::kFailed;
  return mapRead && commentsUsable;
}

StageSaveResult SaveStageFiles(const std::filesystem::path& mapPath, const StageMap& map,
                               const StageComments& comments) {
  // All flags start false, so a step that is skipped reports as not written.
  StageSaveResult result{};
  if (!IsSavableMapPath(mapPath)) {
    result.nameRefused = true;
    return result;
  }
  result.mapWritten = WriteStageMapFile(mapPath, map);
  // When the map write fails, the old picture stays with the old map.
  if (result.mapWritten) result.previewWritten = WriteStagePreview(PreviewPathFor(mapPath), map);
  result.commentsWritten = WriteStageComments(CommentPathFor(mapPath), comments);
  return result;
}

}  // namespace dusk
