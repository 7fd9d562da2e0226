/*
 * Copies the map chips around the camera into a fixed grid and marks the fully opaque ones, so
 * that later drawing steps need not look at the map or the texture again. The grid must be built
 * for the current view before the terrain is drawn from it or HiddenByTerrain is asked, because
 * both rely on its origin and flags.
 */
#include "game/mission/terrain_window.h"

#include <cmath>

#include "game/play/world.h"
#include "game/render/textures.h"

namespace dusk {
namespace {

constexpr int kChipsPerSheetRow = 16;

// A tile index brought into the map. The window reaches 16 tiles beyond the map's edge, so
// maps narrower than that repeat.
int WrapTile(int tile, int size) {
  // The remainder keeps the sign of the tile, so -3 in a map 20 wide stays -3 here and becomes 17
  // below.
  tile %= size;
  return tile < 0 ? tile + size : tile;
}

}  // namespace

void BuildTerrainWindow(const Renderer& renderer, const PlayState& play, const WorldView& view,
                        TerrainWindow& window) {
  const TextureSlot& sheet = renderer.named[kTextureMapChips];
  // Sixteen chips of 32 pixels reach from the centre to the left edge. With the camera at x = 100
  // its tile is 3, the first column is -13 and the origin is -416 - 100 + 512 = -4.
  window.firstColumn = Trunc(view.cameraX) / kCellPixels - 16;
  window.firstRow = Trunc(view.cameraY) / kCellPixels - 12;
  window.originX =
      static_cast<float>(window.firstColumn * kCellPixels) - view.cameraX + kViewCentreX;
  window.originY = static_cast<float>(window.firstRow * kCellPixels) - view.cameraY + kViewCentreY;
  for (int k = 0; k < kWindowColumns; ++k) {
    const int column = WrapTile(window.firstColumn + k, play.map.width);
    for (int l = 0; l < kWindowRows; ++l) {
      const std::int32_t chip =
          ChipAt(play.map, column, WrapTile(window.firstRow + l, play.map.height));
      window.chips[k][l] = chip;
      // Chip 0 or less is empty and never opaque; chip 35 has its picture at (96, 64).
      window.opaque[k][l] = chip > 0 && IsOpaqueCell(sheet, chip % kChipsPerSheetRow * 32,
                                                     chip / kChipsPerSheetRow * 32);
    }
  }
}

bool HiddenByTerrain(const TerrainWindow& window, float left, float top, float right,
                     float bottom) {
  // The chips under the rectangle's corners; the right and bottom edges are exclusive.
  const int k0 = static_cast<int>(std::floor((left - window.originX) / kCellPixels));
  const int l0 = static_cast<int>(std::floor((top - window.originY) / kCellPixels));
  // Rounding up and subtracting one leaves out a chip that the rectangle merely touches: an edge
  // 64 pixels from the origin ends in column 1.
  const int k1 = static_cast<int>(std::ceil((right - window.originX) / kCellPixels)) - 1;
  const int l1 = static_cast<int>(std::ceil((bottom - window.originY) / kCellPixels)) - 1;
  // Nothing is known about chips outside the grid, so the rectangle counts as visible.
  if (k0 < 0 || l0 < 0 || k1 >= kWindowColumns || l1 >= kWindowRows) return false;
  for (int k = k0; k <= k1; ++k)
    for (int l = l0; l <= l1; ++l)
      if (!window.opaque[k][l]) return false;
  return true;
}

}  // namespace dusk
