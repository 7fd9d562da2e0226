/*
 * Lets the player pick replay and map files and carries the choice into the game state. The
 * pickers go through RunGameFileDialog, whose empty result ends them without a message. A chosen
 * replay fills game.replay and the campaign fields; saving takes that same buffer, with a header
 * built from the mission state. Failures are told in the player's language through Tell. The best
 * replay is handed to a background saver instead, so its failure surfaces only when
 * ReportBestReplaySave is called later.
 */
#include "game/replay/replay_dialogs.h"

#include <algorithm>
#include <filesystem>

#include "game/replay/replay_library.h"
#include "game/shell/frame_gate.h"

namespace dusk {
namespace {

constexpr TwoLanguageText kReplayFilterName{"リプレイファイル", "Replay files"};
constexpr TwoLanguageText kMapFilterName{"マップファイル", "Map files"};
constexpr TwoLanguageText kLoadReplayTitle{"Duskrift リプレイファイル読み込み",
                                           "Duskrift: Load a Replay"};
constexpr TwoLanguageText kSaveReplayTitle{"Duskrift リプレイファイル保存",
                                           "Duskrift: Save the Replay"};
constexpr TwoLanguageText kLoadMapTitle{"Duskrift マップファイル読み込み",
                                        "Duskrift: Play a Map of Your Own"};

// A file dialog in the player's language, its own texts too.
FileDialogRequest DialogRequest(const GameState& game, const TwoLanguageText& title,
                                const TwoLanguageText& filterName, const char* suffix) {
  // Title, filter and the dialog's own language all follow this one value, so they cannot
  // disagree. Folder, save mode and initial name are left for the caller to set.
  const UiLanguage language = MessageLanguage(game);
  FileDialogRequest request;
  request.title = title.In(language);
  request.filterName = filterName.In(language);
  request.suffix = suffix;
  request.language = language == UiLanguage::kJapanese ? "ja" : "en";
  return request;
}

PixelSize ClientSize(const GameState& game) {
  return PixelSize{static_cast<int>(game.renderer.backBufferWidth),
                   static_cast<int>(game.renderer.backBufferHeight)};
}

// A message in the player's language.
void Tell(GameState& game, const std::string& japanese, const std::string& english,
          const std::string& detail) {
  const std::string& text = MessageLanguage(game) == UiLanguage::kJapanese ? japanese : english;
  game.platform.window->ShowMessage(MessageIcon::kWarning, "Duskrift", text + "\n" + detail);
}

void TellReplayNotWritten(GameState& game, const std::string& detail) {
  Tell(game, "リプレイファイルを保存できませんでした。", "The replay could not be saved.", detail);
}

}  // namespace

std::string RunGameFileDialog(GameState& game, const FileDialogRequest& request) {
  // Leaves before cursor or window mode is touched, so callers see the same empty result as for a
  // cancel.
  if (game.platform.dialogs == nullptr) return {};
  DrainMessages(game);
  Window& window = *game.platform.window;
  // Taken before the switch, so that the way back depends on the mode the game was in at entry.
  const bool fullScreen = game.renderer.windowed == 0;
  window.ShowCursor(true);
  if (fullScreen) window.SetFullScreen(false, ClientSize(game));
  const std::string chosen = game.platform.dialogs->Run(request);
  if (fullScreen) {
    window.SetFullScreen(true, ClientSize(game));
    // Follows the return to full screen, so the device is restored for the window as it will stay.
    RestoreDevice(game.renderer);
  }
  window.ShowCursor(false);
  DrainMessages(game);
  return chosen;
}

// The campaign fields change only after the last check, so a refusal leaves them alone. The
// records are read before the user-map check, however, so by then game.replay already holds the
// file's.
bool LoadReplayFile(GameState& game, const std::string& path, std::string* error) {
  ReplayHeader header;
  int32_t recordsRead = 0;
  if (!ReadReplayFile(path, header, game.replay, error, &recordsRead)) return false;
  // The user stage a replay was recorded on is not named in the file: only campaign
  // missions can be watched from a file.
  if (header.mission == kUserMission) {
    if (error != nullptr)
      *error = MessageLanguage(game) == UiLanguage::kJapanese
                   ? "リプレイファイル" + path + "は独自マップで記録されています"
                   : "replay file " + path + " was recorded on a user map";
    return false;
  }
  // Put aside before the file's difficulty takes its place. A second load before it is restored
  // would put aside the first file's difficulty instead of the player's.
  game.replayFileDifficulty = game.records.difficulty;
  game.replayFileStartScore = header.startScore;
  game.records.difficulty = header.difficulty;
  game.currentMission = header.mission;
  game.carriedScore = header.startScore;
  // A file shorter than its header says runs out where its records end.
  game.replayFrameCount = recordsRead;
  return true;
}

int LoadReplayFromDialog(GameState& game) {
  std::string folder, error;
  // The dialog opens in this folder, so it has to exist before the request is run.
  if (!ReplayFolder(folder, &error)) {
    Tell(game, "リプレイフォルダを作れませんでした。", "The replay folder could not be made.", error);
    return 0;
  }
  FileDialogRequest request = DialogRequest(game, kLoadReplayTitle, kReplayFilterName, "rpf");
  request.folder = folder;
  const std::string path = RunGameFileDialog(game, request);
  // A cancel is no error: it returns 0 like a refusal, but without a message.
  if (path.empty()) return 0;
  return LoadChosenReplay(game, path);
}

int LoadChosenReplay(GameState& game, const std::string& path) {
  std::string error;
  if (!LoadReplayFile(game, path, &error)) {
    Tell(game, "このリプレイファイルは再生できません。", "This replay file cannot be played.",
         error);
    return 0;
  }
  return kDialogChose;
}

void SaveReplayWithDialog(GameState& game) {
  std::string folder, error;
  if (!ReplayFolder(folder, &error)) {
    TellReplayNotWritten(game, error);
    return;
  }
  FileDialogRequest request = DialogRequest(game, kSaveReplayTitle, kReplayFilterName, "rpf");
  request.save = true;
  request.folder = folder;
  request.initialName = MissionReplayName(game.play.setup.mission);
  const std::string path = RunGameFileDialog(game, request);
  if (path.empty()) return;
  // Built from the live play state, which must still be that of the mission recorded in
  // game.replay.
  const ReplayHeader header = HeaderForMission(game.play, game.missionStartScore);
  // The writer clamps the header's count to the buffer; on failure the player sees the path as the
  // detail.
  if (!WriteReplayFile(path, header, game.replay)) TellReplayNotWritten(game, path);
}

int ChooseUserMap(GameState& game) {
  namespace fs = std::filesystem;
  // With an error code current_path does not throw; if it fails it gives an empty path and the
  // folder becomes plain "data".
  std::error_code code;
  const fs::path data = fs::current_path(code) / "data";
  FileDialogRequest request = DialogRequest(game, kLoadMapTitle, kMapFilterName, "map");
  request.folder = data.string();
  // Cleared before the dialog, so after a cancel no earlier map remains chosen.
  game.userMapName.clear();
  const std::string chosen = RunGameFileDialog(game, request);
  if (chosen.empty()) return 0;
  // Kept by its full path, also in data/: looked up by name there, a map named like a shipped
  // stage would be the archive's stage, and a name with ".." would be refused as a path.
  game.userMapName = chosen;
  return kDialogChose;
}

void TellUserMapUnreadable(GameState& game, const std::string& detail) {
  Tell(game, "マップファイルを読み込めませんでした。", "The map file could not be read.", detail);
}

void StartBestReplaySave(GameState& game) {
  if (game.records.autoSaveBestReplay == 0) return;
  std::string folder, error;
  if (!ReplayFolder(folder, &error)) {
    TellReplayNotWritten(game, error);
    return;
  }
  // Keeps the index within the names of difficulties 0 to 4.
  const int difficulty = std::clamp(game.records.difficulty, 0, 4);
  const std::string name =
      BestReplayName(game.play.setup.mission, game.difficultyNames[difficulty]);
  game.bestReplaySaver.Start(folder + "/" + name, HeaderForMission(game.play, game.missionStartScore),
                             game.replay);
}

// Waits first, blocking the caller, so that Poll sees the final state and not a write still under
// way. States other than kFailed return silently. The path is read before Acknowledge, which keeps
// the same failure from being told again at the next call.
void ReportBestReplaySave(GameState& game) {
  game.bestReplaySaver.Wait();
  if (game.bestReplaySaver.Poll() != BestReplaySaver::State::kFailed) return;
  TellReplayNotWritten(game, game.bestReplaySaver.Path());
  game.bestReplaySaver.Acknowledge();
}

}  // namespace dusk
