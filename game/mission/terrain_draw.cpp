// The terrain: the window of map chips around the camera. Chips never overlap, so the opaque
// ones go first, all together and without blending, then the ones with transparent texels.

#include "game/mission/mission_draw_steps.h"
#include "game/render/sprite.h"

namespace dusk {
namespace {

constexpr int kChipsPerSheetRow = 16;

void DrawChips(Renderer& renderer, const TerrainWindow& window, bool opaque) {
  for (int k = 0; k < kWindowColumns; ++k) {
    const float x = window.originX + static_cast<float>(k * kCellPixels + 16);
    for (int l = 0; l < kWindowRows; ++l) {
      const int chip = window.chips[k][l];
      if (chip <= 0 || window.opaque[k][l] != opaque) continue;
      const float y = window.originY + static_cast<float>(l * kCellPixels + 16);
      DrawMapChip(renderer, x, y, chip % kChipsPerSheetRow * 32, chip / kChipsPerSheetRow * 32,
                  0.0f, 0, 255);
    }
  }
}

}  // namespace

void DrawTerrain(Renderer& renderer, const TerrainWindow& window) {
  if (!renderer.device || !renderer.device->IsReady()) return;
  renderer.device->SetBlendMode(BlendMode::kOpaque);
  DrawChips(renderer, window, true);
  renderer.device->SetBlendMode(BlendMode::kAlpha);
  DrawChips(renderer, window, false);
}

}  // namespace dusk
