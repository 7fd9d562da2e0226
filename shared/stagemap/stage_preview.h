#pragma once
// The stage preview picture: a 256 x 256, 32-bit Windows bitmap of the terrain. Solid cells are
// green; everything else is the colour key, so only the terrain remains visible when the game
// loads it as a texture.

#include <array>
#include <cstdint>
#include <filesystem>

#include "shared/stagemap/stage_map.h"

namespace dusk {

inline constexpr std::size_t kPreviewHeaderSize = 54;
inline constexpr std::size_t kPreviewFileSize = kPreviewHeaderSize + 256 * 256 * 4;  // 262,198

using StagePreviewImage = std::array<std::uint8_t, kPreviewFileSize>;

// Builds the picture byte for byte: cell (x, y) is pixel (x, y) from the top-left, solid when
// its chip is not 0 and x <= width and y <= height (both bounds inclusive, as the editor has
// always drawn it). Heap-allocate the result or use WriteStagePreview.
void BuildStagePreview(const StageMap& map, StagePreviewImage& image);

bool WriteStagePreview(const std::filesystem::path& path, const StageMap& map);

}  // namespace dusk
