#include "game/mission/mission_picture.h"

namespace dusk {

// Filled in by the drawing work; the scene calls these from the first day.
void DrawMissionPicture(GameState&) {}

void DrawMissionOverlays(GameState&, const FrameTiming&) {}

}  // namespace dusk
