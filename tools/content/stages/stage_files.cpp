#include "tools/content/stages/stage_files.h"

#include <memory>

#include "shared/stagemap/stage_files.h"
#include "shared/stagemap/stage_preview.h"

namespace dusk {

bool WriteStageFiles(const BuiltStage& stage, const std::filesystem::path& mapPath, bool withComment) {
  const StageMap& map = *stage.map;
  if (!withComment) {
    return WriteStageMapFile(mapPath, map) && WriteStagePreview(PreviewPathFor(mapPath), map);
  }
  // Slots past the placements stay zero, so the file's bytes depend on the source only.
  auto comments = std::make_unique<StageComments>();
  *comments = StageComments{};
  for (int i = 0; i < map.placementCount; ++i) {
    if (!SetCommentText(*comments, i, stage.comments[i])) return false;
  }
  StageSaveResult saved = SaveStageFiles(mapPath, map, *comments);
  return saved.mapWritten && saved.previewWritten && saved.commentsWritten;
}

}  // namespace dusk
