#pragma once
// The game's replay and user-map dialogs: the title menu's R (load a replay) and E (choose a
// user map), the result screen's S (save the mission just played), and the automatic best
// replay with its failure report. Paths are absolute; the current folder never changes.

#include "game/shell/game_state.h"
#include "platform/file_dialogs.h"

namespace dusk {

inline constexpr int kDialogChose = 99;  // a replay was loaded or a map was chosen

// Shows a file dialog over the game: the system cursor while it is open, a full-screen game
// out of full screen for it, both put back after. Empty when cancelled or no dialog exists.
std::string RunGameFileDialog(GameState& game, const FileDialogRequest& request);

// Title menu, R: a replay file chosen in replay/ is read into the replay buffer; the current
// difficulty, mission and carried score become the file's, the player's difficulty is kept
// to restore afterwards. 99 when loaded; 0 when cancelled or refused (with a message).
int LoadReplayFromDialog(GameState& game);

// The same for a replay file chosen in the game (the title's replay shelf): 99 when loaded, 0
// when refused (told to the player).
int LoadChosenReplay(GameState& game, const std::string& path);

// Reads a replay file into the replay buffer and the campaign fields, keeping the player's
// difficulty to restore afterwards: the reader behind the title's R, the attract demo and the
// timedemo. Refuses replays of user maps (the file does not name the map).
bool LoadReplayFile(GameState& game, const std::string& path, std::string* error);

// Result screen, S: saves the mission just played under a name chosen in replay/. A replay
// that cannot be written is told to the player; the game goes on.
void SaveReplayWithDialog(GameState& game);

// Title menu, E: a map chosen in data/ or anywhere else becomes the user stage, kept by its
// full path. 99 when chosen, else 0.
int ChooseUserMap(GameState& game);

// Tells the player that the chosen user map cannot be played, and why (`detail`).
void TellUserMapUnreadable(GameState& game, const std::string& detail);

// Result sequence, new best time: writes "stage%03d_%s_best.rpf" in replay/ on the saver's
// thread when the records ask for it.
void StartBestReplaySave(GameState& game);

// After a mission: waits for a best-replay write in progress and tells the player once when it
// failed.
void ReportBestReplaySave(GameState& game);

}  // namespace dusk
