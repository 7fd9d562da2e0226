// The terrain: the window of 32 x 24 map chips around the camera.

#include "game/mission/mission_draw_steps.h"
#include "game/play/world.h"
#include "game/render/sprite.h"

namespace dusk {
namespace {

constexpr int kColumns = 32;
constexpr int kRows = 24;
constexpr int kChipsPerSheetRow = 16;

// A tile index brought into the map. The window reaches at most 16 tiles beyond the map's
// edge, so one wrap suffices for maps of 16 tiles and more; smaller maps repeat.
int WrapTile(int tile, int size) {
  tile %= size;
  return tile < 0 ? tile + size : tile;
}

}  // namespace

void DrawTerrain(Renderer& renderer, const PlayState& play, const WorldView& view) {
  const int firstColumn = Trunc(view.cameraX) / kCellPixels - kColumns / 2;
  const int firstRow = Trunc(view.cameraY) / kCellPixels - kRows / 2;
  for (int k = 0; k < kColumns; ++k) {
    const int tx = firstColumn + k;
    const int column = WrapTile(tx, play.map.width);
    const float x = static_cast<float>(tx * kCellPixels + 16) - view.cameraX + kViewCentreX;
    for (int l = 0; l < kRows; ++l) {
      const int ty = firstRow + l;
      const int chip = ChipAt(play.map, column, WrapTile(ty, play.map.height));
      if (chip <= 0) continue;
      const float y = static_cast<float>(ty * kCellPixels + 16) - view.cameraY + kViewCentreY;
      DrawMapChip(renderer, x, y, (chip % kChipsPerSheetRow) * 32, (chip / kChipsPerSheetRow) * 32,
                  0.0f, 0, 255);
    }
  }
}

}  // namespace dusk
