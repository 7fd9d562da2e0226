#include "mapeditor/editor_document.h"

#include <cstring>

namespace dusk {
namespace {

template <typename T>
std::span<std::byte> BytesOf(T& object) {
  return {reinterpret_cast<std::byte*>(&object), sizeof object};
}

}  // namespace

EditorDocument::EditorDocument()
    : map_(std::make_unique<StageMap>()),
      comments_(std::make_unique<StageComments>()),
      history_({BytesOf(*map_), BytesOf(*comments_)}) {
  ResetToNewStageMap(*map_);
  std::memset(comments_.get(), 0, sizeof *comments_);
}

bool EditorDocument::Load(const std::filesystem::path& mapPath) {
  auto map = std::make_unique<StageMap>();
  auto comments = std::make_unique<StageComments>();
  if (!LoadStageFiles(mapPath, *map, *comments)) return false;
  ClampStageMapLimits(*map);
  *map_ = *map;
  *comments_ = *comments;
  history_.Clear();
  return true;
}

StageSaveResult EditorDocument::Save(const std::filesystem::path& mapPath) {
  if (history_.StepOpen()) history_.Commit();
  StageSaveResult result = SaveStageFiles(mapPath, *map_, *comments_);
  if (result.mapWritten && result.previewWritten && result.commentsWritten) {
    history_.MarkClean();
  }
  return result;
}

}  // namespace dusk
