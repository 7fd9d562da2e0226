#pragma once
// GameState: the one record that holds the whole game's state, owned by the shell for the
// program's run. Device owners (renderer, input, sound) are members; the platform objects
// they drive (window, drawing device, raw input, clock, audio device) belong to the backend
// and are reached through `platform`. Every table is a fixed array: nothing is allocated
// during play.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "game/input/input_devices.h"
#include "game/play/play_state.h"
#include "game/replay/ghost_run.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_library.h"
#include "game/replay/replay_shelf.h"
#include "game/render/renderer.h"
#include "game/shell/frame_pacer.h"
#include "game/shell/playback_control.h"
#include "game/sound/music_thread.h"
#include "game/sound/sound_player.h"
#include "platform/platform_services.h"
#include "shared/records/records_file.h"
#include "shared/text/ui_language.h"

namespace dusk {

inline constexpr int kBackdropEntries = 2048;
inline constexpr int kBackdropEntriesPerStarLevel = 512;

// The chosen screen size and the 1024 x 768 design space that game coordinates use.
struct ScreenGeometry {
  float designWidth = 0, designHeight = 0;    // the chosen size until start-up ends
  float designCentreX = 0, designCentreY = 0;
  float designFifthX = 0, designFifthY = 0;
  float actualWidth = 0, actualHeight = 0;
  float actualHalfX = 0, actualHalfY = 0;
  float actualFifthX = 0, actualFifthY = 0;
};

// What the frame's input snapshot copied from the devices.
struct InputSnapshot {
  int cursorX = 100, cursorY = 100;         // window pixels
  float designX = 0, designY = 0;           // the same in design units
  int fireButton1 = 0;                      // attack / confirm, held
  int fireButton2 = 0;                      // thrust / cancel, held
  int pauseRequest = 0;
  int weaponSelector = 0;                   // 0..4
  int spaceEdge = 0;                        // Space went down this frame (recorded in replays)
  std::uint32_t playbackKeys = 0;           // PlaybackKey bits that went down this frame
  std::uint32_t listKeys = 0;               // ListKey bits that went down this frame
  int wheelSteps = 0;                       // wheel notches this frame, > 0 turned away
  std::array<std::uint8_t, kKeyStateSize> previousKeys{};  // for key edges
};

// Frames counted for a timedemo: mission logic frames, and frames drawn and presented, and
// when the mission's first frame began (wall time).
struct FrameCounters {
  std::int64_t missionFrames = 0;
  std::int64_t drawn = 0;
  std::chrono::steady_clock::time_point firstFrame = std::chrono::steady_clock::now();
};

// One backdrop particle: x, y, dx, dy, kind (diagonal field) or age, angle, speed, -, kind
// (radial field).
using BackdropEntry = std::array<std::int32_t, 5>;

struct GameState {
  // Platform objects of this run (owned by the backend).
  PlatformServices platform;

  // The records block, read at construction and written at shutdown, and whenever progress
  // or a setting changes (SaveProgress).
  RecordsFile records{};
  // Why "common.dat" could not be read; empty when it was read or is missing. A file that is
  // there but unreadable is never written over in the run.
  std::string recordsProblem;
  std::string recordsPath;
  RecordsFile savedRecords{};  // what "common.dat" holds as far as this run knows

  // Device owners.
  Renderer renderer;
  InputDevices input;
  SoundPlayer sound;
  MusicThread musicThread;  // runs from the sequencer's start until QuitFlag
  FramePacer pacer;

  ScreenGeometry screen;
  InputSnapshot snapshot;

  // Life-cycle flags, shared with the loader and music threads.
  std::atomic<bool> quitFlag{false};
  std::atomic<bool> loadingFinished{false};
  std::atomic<bool> loaderFinished{false};
  std::atomic<bool> musicThreadEnded{false};
  int missionRunning = 0;  // set by every mission and the ending: Escape raises the pause request
  int altEnterHeld = 0;  // Alt+Enter switches once per press
  int focusWaits = 0;    // times the frame gate waited for the window to become active again
  // A timedemo run: every frame drawn, no pacing waits, result screens confirmed at once.
  int timedemo = 0;
  FrameCounters frameCounters;

  std::array<std::string, 5> difficultyNames;

  // Campaign progress and the sequencer's requests.
  int currentMission = 0;
  int carriedScore = 0;
  int missionStartScore = 0;
  int missionResult = 0;
  int replayMode = -1;            // -1 outside missions, 0 live play, 1 playback
  int replayFromFile = 0;
  int replayFileStartScore = 0;
  int replayFileDifficulty = 0;
  int rKeyFlag = 0;
  int sKeyFlag = 0;
  int replayRequest = 0;
  int mapLoadRequest = 0;
  int completionShown = 0;
  int demoFlag = 0;
  std::array<int, kWeaponCount> shotsFired{};
  std::array<int, kWeaponCount> shotsHit{};
  int drawCountdown = 1;          // frames left until the next drawn frame; 1 = draw now
  std::string userMapName;        // the user map (mission 999): the chosen file's full path

  // The mission just played (recording) or the replay being watched (playback), and how many
  // of its records hold it: all of them while a mission records, a file's own records once one
  // is loaded (playback ends there).
  ReplayBuffer replay;
  int replayFrameCount = 0;
  PlaybackControl playback;  // pause and speed while a replay or demo is watched
  // The best run of the mission being played, flying along when the records ask for it, and
  // the live run's clock against it target by target.
  GhostRun ghost;
  GhostSplit ghostSplit;
  KeptRuns sessionBests;  // this session's new best runs: their ghosts need no file
  ReplayOutcomeCache replayOutcomes;  // what the shelf's replays played to, found this run
  // Set while a replay chosen on the shelf is watched: the title opens on the shelf again.
  std::optional<ShelfPlace> shelfReturn;
  BestReplaySaver bestReplaySaver;  // a new best time's replay, written on its own thread

  // Front end: the backdrop particles shared by the title, ranking, ending and mission stars.
  std::array<BackdropEntry, kBackdropEntries> backdrop{};
  int demoCounter = 0;  // the next attract demo, "demo<n>.rpf", n = 0..4 in turn

  // The gameplay groups: mission world, results, cheat state.
  PlayState play;
};

// The chosen screen size for the records' screen-size index (0 to 3); false for other values.
bool ScreenSizeFromIndex(int index, PixelSize& size);

// Builds the state: records read from `recordsPath` (defaults when missing or unreadable, the
// reason for the latter in `recordsProblem`; furthest mission 0 made 1), input snapshot reset, chosen size and window mode settled against the desktop.
// `firstStartLanguage` becomes the menu language when there was no records file to read
// (Japanese, the default, keeps the design's defaults byte for byte).
void ConstructGameState(GameState& game, const PlatformServices& platform,
                        const std::string& recordsPath,
                        UiLanguage firstStartLanguage = UiLanguage::kJapanese);

// The language of the game's messages: the records' menu language.
inline UiLanguage MessageLanguage(const GameState& game) {
  return UiLanguageOfMenu(game.records.menuLanguage);
}

// Moves the chosen size into the actual-size values and sets the 1024 x 768 design space.
void SettleScreenGeometry(GameState& game);

}  // namespace dusk
