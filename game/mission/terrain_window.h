#pragma once
// The map chips around the camera that a frame shows, with which of them hide what lies
// beneath them completely (their picture cell has no transparent texel).

#include <cstdint>

#include "game/mission/world_view.h"
#include "game/render/renderer.h"

namespace dusk {

// 33 x 25 chips: one more than the screen holds whole, so the partly shown chips at the right
// and bottom edges are drawn too.
inline constexpr int kWindowColumns = 33;
inline constexpr int kWindowRows = 25;

struct TerrainWindow {
  int firstColumn = 0, firstRow = 0;  // tile of the window's top-left chip, before wrapping
  float originX = 0, originY = 0;     // its top-left corner on the screen
  std::int32_t chips[kWindowColumns][kWindowRows] = {};
  bool opaque[kWindowColumns][kWindowRows] = {};
};

void BuildTerrainWindow(const Renderer& renderer, const PlayState& play, const WorldView& view,
                        TerrainWindow& window);

// Whether the screen rectangle from (left, top) to (right, bottom) lies wholly on opaque chips.
bool HiddenByTerrain(const TerrainWindow& window, float left, float top, float right, float bottom);

}  // namespace dusk
