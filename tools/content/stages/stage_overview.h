#pragma once
// The review picture of a built stage: its terrain drawn from the chip shapes in theme
// colours, the start cell and every placement marked (targets, items, hidden enemies, and
// the calls between placements), with the title and a legend.

#include <string>

#include "tools/content/stages/stage_builder.h"

namespace dusk {

// Writes the overview as a PNG; false when the file cannot be written.
bool WriteStageOverviewPng(const BuiltStage& stage, int number, const std::string& path);

}  // namespace dusk
