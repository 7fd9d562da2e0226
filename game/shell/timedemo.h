#pragma once
// The timedemo: plays a replay file through the real mission scene with every frame drawn and
// no pacing waits, then reports how fast it drew and how the mission ended, as one JSON line:
// {"timedemo":true,"mission":M,"frames":F,"drawn":D,"seconds":S,"fps":X,"result":R,
//  "clock":C,"score":P,"hp":H}
// It takes no single-instance lock and never writes the records file.

#include <cstdio>
#include <string>

#include "game/shell/game_state.h"
#include "platform/platform_services.h"

namespace dusk {

// Reads the replay into `game` for playback on its difficulty, mission and start score, and
// counts the frames the file really holds. False with one line on standard error when the file
// cannot be read or is of a user map.
bool LoadTimedemoReplay(GameState& game, const std::string& path);

// Plays `replayPath` on `platform`, reading the settings from `recordsPath`. Writes the JSON
// line to `out` and returns 0; a replay that cannot be played gives one line on standard error
// and 1. A `frameLimit` above 0 plays only that many frames of the file, as if it ended there:
// the last picture drawn is then the one of that frame (the browser's picture test holds it).
int RunTimedemo(const PlatformServices& platform, const std::string& replayPath,
                const std::string& recordsPath, std::FILE* out, int frameLimit = 0);

}  // namespace dusk
