#pragma once
// Writes a built stage as the map editor saves it: the ".map" file, its ".bmp" preview next
// to it and, for the editor's copy, the ".map.comment" file with one comment per placement.

#include <filesystem>

#include "tools/content/stages/stage_builder.h"

namespace dusk {

bool WriteStageFiles(const BuiltStage& stage, const std::filesystem::path& mapPath, bool withComment);

}  // namespace dusk
