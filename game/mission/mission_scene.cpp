#include "game/mission/mission_scene.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game/mission/mission_picture.h"
#include "game/mission/pause_menu.h"
#include "game/play/mission.h"
#include "game/play/sound_requests.h"
#include "game/play/stage_loader.h"
#include "game/render/textures.h"
#include "game/replay/ghost_run.h"
#include "game/replay/replay_dialogs.h"
#include "game/replay/replay_step.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"

namespace dusk {
namespace {

// The simulation's sound requests, played on the game's sound player.
class SceneSounds final : public SoundRequests {
 public:
  explicit SceneSounds(SoundPlayer& sound) : sound_(sound) {}
  void Play(SoundEffectId id, int pan) override { sound_.PlaySoundEffect(id, pan, false); }

 private:
  SoundPlayer& sound_;
};

// Keeps the simulation's sound connection for the scene's lifetime only.
struct SoundConnection {
  SceneSounds sounds;
  PlayState& play;
  SoundConnection(GameState& game) : sounds(game.sound), play(game.play) {
    play.sounds = &sounds;
  }
  ~SoundConnection() { play.sounds = nullptr; }
};

int ClampedDifficulty(const GameState& game) { return std::clamp(game.records.difficulty, 0, 4); }

int32_t BestTimeOf(const GameState& game, int mission) {
  if (mission < 1 || mission > 26) return kNoBestTime;
  return game.records.bestTimes[mission - 1][ClampedDifficulty(game)];
}

int32_t LowestRankingScore(const GameState& game) {
  int32_t lowest = game.records.ranking[0].score;
  for (const RankingEntry& entry : game.records.ranking) lowest = std::min(lowest, entry.score);
  return lowest;
}

// A new best time in live play: its recording is kept as the ghost of the mission's next runs
// on this difficulty, whether or not the records have it written to a file.
void KeepSessionBest(GameState& game) {
  if (game.replayMode != kReplayRecording || game.play.setup.mission == kUserMission) return;
  const ReplayHeader header = HeaderForMission(game.play, game.missionStartScore);
  KeptRun& kept = game.sessionBests[{header.mission, header.difficulty}];
  kept.header = header;
  const int32_t count = std::clamp(kept.header.frameCount, 0, kReplayFrames);
  kept.frames.assign(game.replay.frames, game.replay.frames + count);
}

// Hands the frame's music and fade-out requests to the music thread.
void ForwardRequests(GameState& game) {
  MissionRequests& requests = game.play.requests;
  if (requests.music) game.sound.Music().RequestMusic(requests.music);
  if (requests.musicFadeOut) game.sound.Music().RequestFadeOut();
  const bool userStage = game.play.setup.mission == kUserMission;
  if (requests.saveBestReplay && !userStage) {
    StartBestReplaySave(game);
    KeepSessionBest(game);
  }
  // A user stage's replay cannot be watched from a file, so its result screen ignores S.
  if (requests.saveReplayDialog && !userStage && !game.timedemo) SaveReplayWithDialog(game);
  requests = MissionRequests{};
}

// The snapshot copied into the simulation's input, then the replay step records it or
// replaces it by the recorded frame.
void FeedMissionInput(GameState& game) {
  InputSnapshot& snap = game.snapshot;
  PlayInput& input = game.play.input;
  input.cursorWindowX = snap.cursorX;
  input.cursorWindowY = snap.cursorY;
  input.cursorDesignX = snap.designX;
  input.cursorDesignY = snap.designY;
  input.fire1 = snap.fireButton1;
  input.fire2 = snap.fireButton2;
  input.weaponSelector = snap.weaponSelector;
  // Key edges stay raised until the result screen takes them.
  if (game.rKeyFlag) input.rKey = 1;
  if (game.sKeyFlag) input.sKey = 1;
  game.rKeyFlag = game.sKeyFlag = 0;
  if (ReplayStep(game.play, game.replay, snap.spaceEdge != 0, game.quitFlag))
    game.quitFlag = true;  // the recording asked to quit here
  // The wheel goes on from the weapon a replay showed.
  snap.weaponSelector = SelectedWeapon(input);
  if (game.timedemo && ResultWaitsForPress(game.play.result)) input.fire1 = 1;
}

// The frame's input: devices read, snapshot taken and fed to the simulation.
void TakeMissionInput(GameState& game) {
  ReadFrameInput(game);
  FeedMissionInput(game);
}

// A replay or demo being watched, not yet over: the playback keys apply (not in a timedemo).
bool Watching(const GameState& game) {
  return game.play.replayMode == kReplayPlayback && !game.play.ship.ended && !game.timedemo;
}

// Reads the devices after a drawn frame and answers how many logic frames run before the
// next one: always 1 in live play; while watching, what the playback control says (0 while
// paused), the input fed only when a frame runs.
int TakeNextInput(GameState& game) {
  ReadFrameInput(game);
  const int logicFrames =
      Watching(game) ? PlaybackLogicFrames(game.playback, game.snapshot.playbackKeys) : 1;
  if (logicFrames > 0) FeedMissionInput(game);
  return logicFrames;
}

// The ghost of the mission's best run flies along in live campaign play (not while watching a
// replay or a demo, nor in a timedemo) when the records ask for it: the best run of this
// session on the mission and difficulty, else the best-replay file. A best run of this session
// holds the best time the records know (it beat it), which a file from an earlier session
// may no longer do when automatic saving has since been turned off.
void LoadMissionGhost(GameState& game, const StageMap& map, const MissionSetup& setup) {
  game.ghost = GhostRun{};
  const bool live = game.replayMode == kReplayRecording && !game.demoFlag && !game.timedemo;
  if (!live || setup.mission == kUserMission || !ShowsGhost(game.records)) return;
  if (auto kept = game.sessionBests.find({setup.mission, setup.difficulty});
      kept != game.sessionBests.end() &&
      MakeGhostRun(kept->second.header, kept->second.frames.data(),
                   static_cast<int32_t>(kept->second.frames.size()), setup.mission,
                   setup.difficulty, map, game.ghost))
    return;
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error) / "replay";
  if (error) return;
  const std::string name =
      BestReplayName(setup.mission, game.difficultyNames[static_cast<size_t>(setup.difficulty)]);
  LoadGhostRun((folder / name).string(), setup.mission, setup.difficulty, map, game.ghost);
}


bool PrepareMission(GameState& game, int mission) {
  PlayState& play = game.play;
  MissionSetup setup;
  setup.difficulty = ClampedDifficulty(game);
  setup.startScore = game.carriedScore;
  setup.lowestRankingScore = LowestRankingScore(game);
  setup.demo = game.demoFlag;
  setup.watched = game.replayMode == kReplayPlayback ? 1 : 0;

  // The start values' music request comes before the stage is read.
  game.sound.Music().RequestMusic(MissionMusic(mission));
  auto map = std::make_unique<StageMap>();
  int32_t loaded = mission;
  std::string error;
  errno = 0;
  if (!LoadStage(loaded, game.userMapName, ArchiveStageReader(), *map, &error)) {
    if (mission == kUserMission) {
      // The player chose this file: say why it is not played.
      const int reason = errno;
      TellUserMapUnreadable(game, reason != 0 ? error + " (" + std::strerror(reason) + ")" : error);
      return false;
    }
    std::fprintf(stderr, "mission %d: %s\n", mission, error.c_str());
    return false;
  }
  // A missing preview only loses the minimap picture.
  LoadStageTexture(game.renderer, StagePreviewName(loaded, game.userMapName));
  setup.mission = loaded;
  setup.bestTime = BestTimeOf(game, loaded);
  game.currentMission = loaded;

  play.replayMode = game.replayMode;
  // A recording may fill the whole buffer; watching it later plays all it recorded.
  if (play.replayMode == kReplayRecording) game.replayFrameCount = kReplayFrames;
  play.input.windowWidth = static_cast<int32_t>(game.renderer.backBufferWidth);
  play.input.windowHeight = static_cast<int32_t>(game.renderer.backBufferHeight);
  LoadMissionGhost(game, *map, setup);
  StartMission(play, setup, *map);
  ResetGhostSplit(game.ghostSplit, play.remainingTargets);
  game.play.requests.music = nullptr;  // already asked for above
  game.snapshot.weaponSelector = 0;
  game.drawCountdown = 1;
  game.completionShown = 0;
  ResetPlayback(game.playback);
  return true;
}

// What the sequencer reads of a finished mission.
void KeepMissionOutcome(GameState& game) {
  const PlayState& play = game.play;
  game.carriedScore = play.score;
  game.completionShown = play.completionShown;
  for (int i = 0; i < kWeaponCount; ++i) {
    game.shotsFired[i] = play.ship.shotsFired[i];
    game.shotsHit[i] = play.ship.hits[i];
  }
}

enum class PauseOutcome { kPlayOn, kLeave, kQuit };

// The pause menu over the mission; recording stops while it is open.
PauseOutcome RunPause(GameState& game, SceneFrames& frames) {
  PlayState& play = game.play;
  const int32_t replayMode = play.replayMode;
  play.replayMode = kReplayOff;
  WaitForRelease(game);
  const PauseAnswer answer = RunPauseMenu(game);
  play.replayMode = replayMode;
  if (game.quitFlag) return PauseOutcome::kQuit;
  switch (answer) {
    case PauseAnswer::kReturn:
      WaitForRelease(game);
      RestampSceneFrames(game, frames);  // the time in the menu is not caught up
      return PauseOutcome::kPlayOn;
    case PauseAnswer::kRetire:
      WaitForRelease(game);
      RetireMission(play);
      RestampSceneFrames(game, frames);
      return PauseOutcome::kPlayOn;
    case PauseAnswer::kTitle:
      game.missionResult = kMissionBackToTitle;
      return PauseOutcome::kLeave;
    case PauseAnswer::kEndGame:
      game.missionResult = kMissionEndGame;
      return PauseOutcome::kLeave;
  }
  return PauseOutcome::kPlayOn;
}

void DrawMissionFrame(GameState& game, const SceneFrames& frames) {
  // After a failure the last picture stays under the game-over text.
  BeginFrame(game.renderer, !game.play.ship.ended);
  DrawMissionPicture(game);
  FrameTiming timing;
  timing.elapsedMs = static_cast<int>(frames.elapsedMs);
  timing.restampMs = static_cast<int>(frames.restampMs);
  timing.frameCount = frames.frameCount;
  DrawMissionOverlays(game, timing);
  EndFrame(game.renderer);
}

// The mission's frames from its start to its end.
int RunMissionFrames(GameState& game, int mission) {
  // From the first mission on, Escape raises the pause request: also when that mission is a
  // replay watched from the title or an attract demo.
  game.missionRunning = 1;
  game.missionResult = kMissionEndGame;
  game.snapshot.pauseRequest = 0;
  if (!PrepareMission(game, mission)) {
    // Without a stage there is nothing to play: back to where a new game can be chosen.
    game.missionResult = kMissionBackToTitle;
    return 0;
  }
  SoundConnection connection(game);
  PlayState& play = game.play;

  game.snapshot.pauseRequest = 0;
  game.snapshot.fireButton1 = game.snapshot.fireButton2 = 0;
  SceneFrames frames;
  if (!BeginSceneFrames(game, frames)) return 1;
  game.frameCounters.firstFrame = std::chrono::steady_clock::now();
  TakeMissionInput(game);
  int logicFrames = 1;  // logic frames left before the next drawn frame

  while (true) {
    if (game.quitFlag) return 1;
    if (game.snapshot.pauseRequest) {
      game.snapshot.pauseRequest = 0;
      if (game.demoFlag) return 1;
      // A mission already over has nothing to pause.
      if (!play.ship.ended) {
        const PauseOutcome outcome = RunPause(game, frames);
        if (outcome == PauseOutcome::kQuit) return 1;
        if (outcome == PauseOutcome::kLeave) {
          KeepMissionOutcome(game);
          return 0;
        }
        ForwardRequests(game);  // a retire starts the game-over music
      }
    }
    if (logicFrames > 0) {
      // A replay whose records end before its mission does ends there: what follows in the
      // buffer is an older recording's. The player is back at the title.
      if (PlaybackRanOut(play, game.replayFrameCount)) {
        game.missionResult = kMissionBackToTitle;
        KeepMissionOutcome(game);
        return 0;
      }

      const MissionStep step = StepMission(play);
      ++game.frameCounters.missionFrames;
      UpdateGhostSplit(game.ghostSplit, game.ghost, play.remainingTargets, play.missionClock);
      ForwardRequests(game);
      if (step == MissionStep::kFinished) {
        game.missionResult = MissionResult(play);
        KeepMissionOutcome(game);
        return game.demoFlag ? 1 : 0;  // a demo ends after its completion banner
      }
      // Faster playback runs its further frames before drawing; the end of the watching
      // ends that at once.
      logicFrames = Watching(game) ? logicFrames - 1 : 0;
      if (logicFrames > 0) {
        FeedMissionInput(game);
        continue;
      }
    }

    if (IsDrawnFrame(game)) DrawMissionFrame(game, frames);
    if (!PaceFrame(game, frames)) return 1;
    logicFrames = TakeNextInput(game);
  }
}

}  // namespace

std::string StagePreviewName(int mission, const std::string& userMapName) {
  if (mission == kUserMission) {
    std::string name = userMapName;
    if (name.size() >= 3) name.replace(name.size() - 3, 3, "bmp");
    return name;
  }
  char name[32];
  std::snprintf(name, sizeof name, "stage%02d.bmp", mission);
  return name;
}

int RunMission(GameState& game, int mission) {
  const int quit = RunMissionFrames(game, mission);
  // A failed best-replay write is told once the mission is over.
  ReportBestReplaySave(game);
  return quit;
}

}  // namespace dusk
