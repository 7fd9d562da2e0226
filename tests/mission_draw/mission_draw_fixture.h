#pragma once
// A small mission drawn through the recording device: every quad is kept with its texture, so
// tests can find a sprite by its sheet, place and texture cell.

#include <cmath>
#include <memory>
#include <vector>

#include "game/mission/mission_picture.h"
#include "game/render/textures.h"
#include "platform/headless/recording_render_device.h"

namespace dusk::test {

struct QuadView {
  int index;
  const RecordedQuad* quad;
  float Left() const { return std::fmin(quad->corners[0].x, quad->corners[3].x); }
  float Top() const { return std::fmin(quad->corners[0].y, quad->corners[1].y); }
  float Width() const { return quad->corners[1].x - quad->corners[0].x; }
  float Height() const { return quad->corners[3].y - quad->corners[0].y; }
  float CentreX() const { return (quad->corners[0].x + quad->corners[2].x) / 2; }
  float CentreY() const { return (quad->corners[0].y + quad->corners[2].y) / 2; }
  // Half the distance between opposite corners along x and y when not rotated, or the
  // radius of the quad's corners around its centre.
  float CornerRadius() const {
    return std::hypot(quad->corners[0].x - CentreX(), quad->corners[0].y - CentreY());
  }
  int Alpha() const { return static_cast<int>(quad->corners[0].argb >> 24); }
  std::uint32_t Rgb() const { return quad->corners[0].argb & 0xFFFFFF; }
  // Texel origin of the source rectangle in a sheet of the given size.
  int CellX(int sheet = 256) const {
    return static_cast<int>(std::lround(quad->corners[0].u * sheet));
  }
  int CellY(int sheet = 256) const {
    return static_cast<int>(std::lround(quad->corners[0].v * sheet));
  }
};

class MissionDrawFixture {
 public:
  MissionDrawFixture() {
    game->records = DefaultRecords();
    game->records.starLevel = 1;
    game->difficultyNames = {"easy", "normal", "hard", "nightmare", "inferno"};
    Renderer& renderer = game->renderer;
    renderer.device = &device;
    renderer.backBufferWidth = 1024;
    renderer.backBufferHeight = 768;
    CreateDevice(renderer, game->records);
    for (int slot = 0; slot < kNamedTextureCount; ++slot) {
      const int size = slot == kTextureMapChips ? 512 : 256;
      Image sheet{size, size, std::vector<std::uint32_t>(size * size, 0xFF808080u)};
      // Chip 2 has one transparent texel; every other cell is opaque.
      if (slot == kTextureMapChips) sheet.pixels[64 + 5 * size + 7] = 0;
      InstallTexture(renderer, renderer.named[slot], std::move(sheet));
    }
    device.recordQuads = true;
    BuildWorld();
  }

  PlayState& play() { return game->play; }
  TextureHandle Sheet(NamedTexture slot) const { return game->renderer.named[slot].handle; }

  void Draw() {
    device.quads.clear();
    DrawMissionPicture(*game);
  }
  void DrawOverlays(const FrameTiming& timing = {}) {
    device.quads.clear();
    DrawMissionOverlays(*game, timing);
  }

  std::vector<QuadView> Quads(TextureHandle texture) const {
    std::vector<QuadView> found;
    for (std::size_t i = 0; i < device.quads.size(); ++i)
      if (device.quads[i].texture == texture)
        found.push_back({static_cast<int>(i), &device.quads[i]});
    return found;
  }
  std::vector<QuadView> QuadsOf(NamedTexture slot) const { return Quads(Sheet(slot)); }

  // Quads of a sheet whose top-left corner lies at (x, y) (within a hundredth).
  std::vector<QuadView> QuadsAt(NamedTexture slot, float x, float y) const {
    std::vector<QuadView> found;
    for (const QuadView& q : QuadsOf(slot))
      if (std::fabs(q.Left() - x) < 0.01f && std::fabs(q.Top() - y) < 0.01f) found.push_back(q);
    return found;
  }

  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  RecordingRenderDevice device;

 private:
  // A 40 x 30 map with a floor of chip 1 along row 20 (chip 2 at column 10), the ship in the
  // middle of it, one
  // ordinary enemy and one clear target near the ship, and one dormant enemy.
  void BuildWorld() {
    PlayState& p = game->play;
    p.setup.mission = 3;
    p.setup.difficulty = 1;
    ResetToNewStageMap(p.map);
    p.map.width = 40;
    p.map.height = 30;
    for (int x = 0; x < 40; ++x) SetChip(p.map, x, 20, x == 10 ? 2 : 1);
    p.worldWidth = 40 * 32;
    p.worldHeight = 30 * 32;
    p.worldWidthF = 1280.0f;
    p.worldHeightF = 960.0f;
    p.ship.x = 640.0f;
    p.ship.y = 480.0f;
    p.ship.maxHitPoints = p.ship.hitPoints = 500;
    p.ship.energy = 10000;
    for (int32_t& stock : p.ship.stocks) stock = 100;
    p.remainingTargets = 1;
    p.replayMode = kReplayRecording;
    p.input.cursorWindowX = 700;
    p.input.cursorWindowY = 300;
    p.input.cursorDesignX = 700.0f;
    p.input.cursorDesignY = 300.0f;

    p.enemies.count = 3;
    Enemy& ordinary = p.enemies.items[0];
    ordinary.x = 320.0f;
    ordinary.y = 160.0f;
    ordinary.hitPoints = ordinary.maxHitPoints = 30.0f;
    ordinary.parts[0] = 1u;  // part-table row 0
    Enemy& target = p.enemies.items[1];
    target = ordinary;
    target.x = 704.0f;
    target.y = 416.0f;
    target.defeatCode = 3;
    Enemy& dormant = p.enemies.items[2];
    dormant = ordinary;
    dormant.x = 576.0f;
    dormant.dormant = 1;
  }
};

}  // namespace dusk::test
