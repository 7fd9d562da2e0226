#pragma once
// dusksim's JSON lines: one per frame with --trace, and the closing summary.

#include <string>
#include <vector>

#include "game/play/play_state.h"

namespace dusk {

// The frame line, written after the frame's logic. `sounds` are the effect ids played in it.
std::string TraceLine(int64_t frame, const PlayState& state, const std::vector<int>& sounds);

// The summary line; `result` is the mission result (0 when the run stopped before the end).
std::string SummaryLine(const PlayState& state, int32_t result);

}  // namespace dusk
