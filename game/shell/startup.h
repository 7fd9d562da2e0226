#pragma once
// The whole run of the game program: the single-instance lock, the game state with the
// records, the window, the ordered set-up of devices and data, the sequencer, and the
// shutdown that writes the records back.

#include <optional>
#include <string>

#include "game/shell/game_state.h"
#include "shared/text/ui_language.h"

namespace dusk {

struct SceneFunctions;

inline constexpr char kWindowTitle[] =
    "Duskrift ～彼方の残響～ + 独自マッププレイ版 2007.02.06 Version 1.00e Corvanel";
inline constexpr TwoLanguageText kAlreadyRunningText{
    "Duskrift設定またはゲーム本体が起動してます。\n両方起動することは出来ませんので先に閉じてください。",
    "Duskrift Settings or the game is already running.\n"
    "The two cannot run together; close the other one first."};
inline constexpr TwoLanguageText kAlreadyRunningCaption{"システム情報", "System Information"};
// Added to the reason of a start-up that failed on the player's data.
inline constexpr TwoLanguageText kCannotStartText{"ゲームを開始できません。", "The game cannot start."};
inline constexpr int kAlreadyRunningExitCode = -1;
// The exit code of a start-up whose set-up of devices or data failed.
inline constexpr int kStartFailedExitCode = 1;
// The caption of the messages about the player's files and a failed start.
inline constexpr char kProblemCaption[] = "Duskrift";

struct GameRunOptions {
  std::string recordsPath = kRecordsFileName;  // "common.dat" in the working folder
  // The system's language: the menus of a first start (no "common.dat" to read) and the
  // messages before the records are read. Japanese keeps the design's defaults.
  UiLanguage systemLanguage = UiLanguage::kJapanese;
  // --lang: the menu language of this run (kept in the records), whatever they say.
  std::optional<UiLanguage> chosenLanguage;
  const SceneFunctions* scenes = nullptr;  // the game's own unless a test puts others in
};

// The language of the messages before the game state exists: --lang, else the stored menu
// language, else (no readable records) the system's.
UiLanguage EarlyMessageLanguage(const GameRunOptions& options);

// The program run; returns the process exit code.
int RunGame(const PlatformServices& platform, const GameRunOptions& options = {});

// Opens the window at the chosen size and mode.
bool OpenGameWindow(GameState& game);
// Start-up's ordered set-up of devices, textures and sounds; false at the first failing step.
// A picture that cannot be loaded is named, with the reason, in `problem` (when given); the
// device steps report in their own words.
bool InitializeGame(GameState& game, std::string* problem = nullptr);
// Releases sound, input and rendering and writes the records (unless the file could not be
// read at start; a failed write is reported); runs also after a failed set-up.
void ShutdownGame(GameState& game, const std::string& recordsPath);
// The same without writing the records (a timedemo leaves them alone).
void ReleaseGameDevices(GameState& game);

}  // namespace dusk
