#pragma once
// The ending after the last mission: the picture page fades in from white, then the rows of
// the two ending pictures roll up the screen until the player presses a button.

#include <span>

#include "game/shell/game_state.h"
#include "shared/pictures/screen_layout.h"

namespace dusk {

inline constexpr int kEndingPageRows = 13;
inline constexpr int kEndingRowFrames = 120;  // one row rolls by every two seconds

// The row table: the content's strips of "ending.bmp" and "ending2.bmp", ending with the
// marker row (width 0) where the roll stops.
std::span<const EndingRow> EndingRowTable();

// Which rows of the table are drawn at frame `e` of the roll, given the roll's row c and the
// frames s into it: row c + i at y = 60 i - s / 2 for i = -1 .. 13. Spacers and the marker
// are left out.
struct EndingRowPlacement {
  int row;
  float x, y;
};
int PlaceEndingRows(std::span<const EndingRow> rows, int c, int s,
                    EndingRowPlacement (&out)[kEndingPageRows + 2]);

void RunEnding(GameState& game);

}  // namespace dusk
