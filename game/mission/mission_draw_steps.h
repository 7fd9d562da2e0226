#pragma once
// The steps of a mission's picture, each in a file of its own, in the order
// DrawMissionPicture and DrawMissionOverlays call them. Every step only reads the game's state;
// the renderer's one-shot flags are all it changes.

#include "game/mission/mission_picture.h"
#include "game/mission/terrain_window.h"
#include "game/mission/world_view.h"

namespace dusk {

// The world, back to front.
// Stars that opaque terrain would cover are left out.
void DrawStarField(Renderer& renderer, const PlayState& play, const WorldView& view,
                   const TerrainWindow& terrain, int starLevel);
void DrawTerrain(Renderer& renderer, const TerrainWindow& terrain);
void DrawEnemies(Renderer& renderer, const PlayState& play, const WorldView& view);
void DrawWorldEffects(Renderer& renderer, const PlayState& play, const WorldView& view);
void DrawEnemyShots(Renderer& renderer, const PlayState& play, const WorldView& view);
void DrawPlayerShots(Renderer& renderer, const PlayState& play, const WorldView& view);
void DrawEnemyMarkers(Renderer& renderer, const PlayState& play, const WorldView& view);
// The best run's ghost ship, when one flies along.
void DrawGhost(Renderer& renderer, const PlayState& play, const GhostRun& ghost,
               const WorldView& view);
// The ship, the effects on it, the off-screen hit markers and the low-value warnings.
void DrawShip(Renderer& renderer, const PlayState& play);

// The heads-up display.
void DrawHudTexts(Renderer& renderer, const GameState& game);
// The clock against the ghost at the last passed target, once there is one.
void DrawGhostDifference(Renderer& renderer, const GhostSplit& split);
void DrawGauges(Renderer& renderer, const PlayState& play);
void DrawMinimap(Renderer& renderer, const PlayState& play);
void DrawWeaponCarousel(Renderer& renderer, const PlayState& play);
void DrawPointer(Renderer& renderer, const PlayState& play, const WorldView& view);

// Over the picture.
void DrawDebugOverlay(Renderer& renderer, const GameState& game, const FrameTiming& timing);
void DrawCheatNotices(Renderer& renderer, const CheatState& cheats);
void DrawBanner(Renderer& renderer, const Banner& banner);
// Whether the completion banner's darkening (alpha = its frame count) has turned opaque: from
// then on nothing drawn before it shows, and the screen is cleared to black instead.
bool CompletionDarkeningIsOpaque(const Banner& banner);
void DrawResultScreen(Renderer& renderer, const PlayState& play);

// Heading the ship faces: from the back buffer's centre to the pointer, both in pixels.
float ShipFacingHeading(const Renderer& renderer, const PlayState& play);

// Cell origin of a weapon's icon in the bar sheet (four cells wide).
struct IconCell {
  int x, y;
};
IconCell WeaponIconCell(int weapon);

}  // namespace dusk
