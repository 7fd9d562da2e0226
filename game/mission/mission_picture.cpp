/*
 * Draws a mission's frame in two passes: first the world with the heads-up display over it, then
 * the notices, the banner and the result screen. Later calls paint over earlier ones, so the order
 * of the calls is the layering. Both passes leave out what an opaque completion darkening would
 * hide.
 */
#include "game/mission/mission_picture.h"

#include "game/mission/mission_draw_steps.h"

namespace dusk {

void DrawMissionPicture(GameState& game) {
  Renderer& renderer = game.renderer;
  const PlayState& play = game.play;
  // Under an opaque darkening (the whole result screen) nothing of the picture would show.
  if (CompletionDarkeningIsOpaque(play.banner)) return;
  const WorldView view = ViewOf(play);
  TerrainWindow terrain;
  BuildTerrainWindow(renderer, play, view, terrain);

  DrawStarField(renderer, play, view, terrain, game.records.starLevel);
  DrawTerrain(renderer, terrain);
  DrawEnemies(renderer, play, view);
  DrawWorldEffects(renderer, play, view);
  DrawEnemyShots(renderer, play, view);
  DrawPlayerShots(renderer, play, view);
  DrawEnemyMarkers(renderer, play, view);
  DrawGhost(renderer, play, game.ghost, view);
  DrawShip(renderer, play);

  DrawHudTexts(renderer, game);
  DrawGhostDifference(renderer, game.ghostSplit);
  DrawGauges(renderer, play);
  DrawMinimap(renderer, play);
  DrawWeaponCarousel(renderer, play);
  if (play.result.state < 6) DrawPointer(renderer, play, view);
}

void DrawMissionOverlays(GameState& game, const FrameTiming& timing) {
  Renderer& renderer = game.renderer;
  if (!CompletionDarkeningIsOpaque(game.play.banner)) {
    DrawDebugOverlay(renderer, game, timing);
    DrawCheatNotices(renderer, game.play.cheats);
  }
  // Also runs once the darkening is opaque, because the clear to black happens inside it. The
  // result screen must follow, or that clear would wipe it.
  DrawBanner(renderer, game.play.banner);
  DrawResultScreen(renderer, game.play);
}

}  // namespace dusk
