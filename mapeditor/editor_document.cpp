#include "mapeditor/editor_document.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "shared/stagemap/stage_preview.h"

namespace dusk {
namespace {

template <typename T>
std::span<std::byte> BytesOf(T& object) {
  return {reinterpret_cast<std::byte*>(&object), sizeof object};
}

// Runs one write and notes its file and the system's reason when it fails.
template <typename Write>
bool NoteFailure(std::vector<FileWriteFailure>& failures, const std::filesystem::path& file,
                 Write write) {
  errno = 0;
  if (write()) return true;
  failures.push_back({file, errno});
  return false;
}

}  // namespace

EditorDocument::EditorDocument()
    : map_(std::make_unique<StageMap>()),
      comments_(std::make_unique<StageComments>()),
      history_({BytesOf(*map_), BytesOf(*comments_)}) {
  Reset();
}

void EditorDocument::Reset() {
  ResetToNewStageMap(*map_);
  std::memset(comments_.get(), 0, sizeof *comments_);
  history_.Clear();
  path_.clear();
}

MapLoadResult EditorDocument::Load(const std::filesystem::path& mapPath) {
  // A map file has no header; its exact size is the one sign that it is one. A cut or padded
  // file would load as a different map, so it is refused.
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(mapPath, error);
  if (error) return {MapLoadResult::Status::kUnreadable, mapPath, error.value(), 0};
  if (size != kStageMapFileSize) return {MapLoadResult::Status::kWrongSize, mapPath, 0, size};
  auto map = std::make_unique<StageMap>();  // zeroed
  auto comments = std::make_unique<StageComments>();
  errno = 0;
  if (ReadStageMapFile(mapPath, *map) < 0) {
    return {MapLoadResult::Status::kUnreadable, mapPath, errno, 0};
  }
  std::filesystem::path commentPath = CommentPathFor(mapPath);
  errno = 0;
  if (ReadStageComments(commentPath, *comments) == FileReadStatus::kFailed) {
    return {MapLoadResult::Status::kUnreadable, commentPath, errno, 0};
  }
  ClampStageMapLimits(*map);
  *map_ = *map;
  *comments_ = *comments;
  history_.Clear();
  path_ = mapPath;
  return {};
}

MapSaveResult EditorDocument::Save(const std::filesystem::path& mapPath) {
  if (history_.StepOpen()) history_.Commit();
  MapSaveResult result;
  if (!IsSavableMapPath(mapPath)) {
    result.nameRefused = true;
    return result;
  }
  std::vector<FileWriteFailure>& failures = result.failures;
  // The order of the save command: the preview only beside a written map, the comments
  // whatever became of the map.
  if (NoteFailure(failures, mapPath, [&] { return WriteStageMapFile(mapPath, *map_); })) {
    std::filesystem::path preview = PreviewPathFor(mapPath);
    NoteFailure(failures, preview, [&] { return WriteStagePreview(preview, *map_); });
  }
  std::filesystem::path commentPath = CommentPathFor(mapPath);
  NoteFailure(failures, commentPath,
              [&] { return WriteStageComments(commentPath, *comments_); });
  if (result.saved()) {
    history_.MarkClean();
    path_ = mapPath;
  }
  return result;
}

}  // namespace dusk
