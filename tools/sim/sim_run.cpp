#include "tools/sim/sim_run.h"

#include <cstring>
#include <memory>
#include <vector>

#include "game/pilot/pilot.h"
#include "game/play/fast_math.h"
#include "game/play/mission.h"
#include "game/play/sound_requests.h"
#include "game/play/stage_loader.h"
#include "game/replay/headless_mission.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_step.h"
#include "platform/ui_language.h"
#include "shared/files/regular_file.h"
#include "shared/stagemap/stage_files.h"
#include "tools/sim/sim_trace.h"

namespace dusk {

namespace {

// Collects the sounds of one frame for the trace.
struct FrameSounds final : SoundRequests {
  std::vector<int> ids;
  void Play(SoundEffectId id, int) override { ids.push_back(static_cast<int>(id)); }
};

// Everything one run holds; about 9 MB, so it lives on the heap.
struct SimWorld {
  PlayState state;
  ReplayBuffer replay;       // what this run records, or the file it plays back
  ReplayBuffer inputFrames;  // frames fed as live input
  StageMap map;
};

// Feeds recorded frame `frame` as live input. Returns the Space edge it holds.
bool FeedFrame(PlayState& state, const ReplayFrame& frame) {
  PlayInput& input = state.input;
  input.cursorWindowX = TruncToInt(frame.cursorX);
  input.cursorWindowY = TruncToInt(frame.cursorY);
  input.fire1 = (frame.flags & kReplayFire1) ? 1 : 0;
  input.fire2 = (frame.flags & kReplayFire2) ? 1 : 0;
  state.cheats.invincible = (frame.flags & kReplayInvincible) ? 1 : 0;
  state.cheats.unlimited = (frame.flags & kReplayUnlimited) ? 1 : 0;
  state.cheats.rapidFire = (frame.flags & kReplayRapidFire) ? 1 : 0;
  input.weaponSelector = (frame.flags & kReplayWeaponMask) >> kReplayWeaponShift;
  return (frame.flags & kReplaySpaceEdge) != 0;
}

bool LoadMap(const SimOptions& options, int32_t& mission, StageMap& map, std::string& error) {
  if (mission == kUserMission) {
    if (options.mapPath.empty()) {
      error = ChosenText("独自マップのリプレイです: --map FILE でマップを指定してください",
                         "the replay is of a user map: give the map with --map FILE");
      return false;
    }
    std::memset(&map, 0, sizeof map);
    if (ReadStageMapFile(options.mapPath, map) < 0) {
      error = ChosenText("マップファイル " + options.mapPath + " を読み込めません",
                         "cannot read map file " + options.mapPath);
      return false;
    }
    return true;
  }
  return LoadStage(mission, "", ArchiveStageReader("data"), map, &error);
}

}  // namespace

int RunSimulation(const SimOptions& options, std::FILE* out, std::string& error,
                  const FrameObserver& observer) {
  auto world = std::make_unique<SimWorld>();
  PlayState& state = world->state;
  MissionSetup setup;
  setup.difficulty = options.difficulty;
  setup.mission = options.mapPath.empty() ? options.mission : kUserMission;
  const bool playback = !options.replayPath.empty();
  int32_t replayRecords = 0;  // the records the played file holds: the playback ends there
  if (playback) {
    ReplayHeader header;
    if (!ReadReplayFile(options.replayPath, header, world->replay, &error, &replayRecords))
      return 1;
    setup.difficulty = header.difficulty;
    setup.mission = header.mission;
    setup.startScore = header.startScore;
    setup.watched = 1;
  }
  const bool fedInput = !options.inputPath.empty();
  if (fedInput) {
    ReplayHeader header;
    if (!ReadReplayFile(options.inputPath, header, world->inputFrames, &error)) return 1;
  }
  if (!LoadMap(options, setup.mission, world->map, error)) return 1;

  FrameSounds sounds;
  state.sounds = &sounds;
  state.replayMode = playback ? kReplayPlayback : kReplayRecording;
  StartMission(state, setup, world->map);
  // A played-back replay sets the cheats from its frames.
  if (!playback) {
    state.cheats.invincible = options.invincible;
    state.cheats.unlimited = options.unlimited;
    state.cheats.rapidFire = options.rapidFire;
  }
  PilotPtr pilot;
  if (options.pilot) {
    pilot = CreatePilot(options.skill, options.seed);
    ResetPilot(*pilot, state);
  }

  bool finished = false;
  for (int64_t frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    // As in the game's timedemo: a replay shorter than its mission stops at its last record.
    if (playback && PlaybackRanOut(state, replayRecords)) break;
    sounds.ids.clear();
    SetNoLiveInput(state.input);
    bool spaceEdge = false;
    // Fed frames stand in for the player exactly where a playback would: while the run is
    // recording and the mission is not over.
    if (fedInput && state.replayMode == kReplayRecording && !state.ship.ended &&
        state.missionClock < kReplayFrames)
      spaceEdge = FeedFrame(state, world->inputFrames.frames[state.missionClock]);
    // The autopilot plays where a player would: while recording and the mission is not over.
    if (pilot && state.replayMode == kReplayRecording && !state.ship.ended) {
      const PilotCommand command = DecidePilot(*pilot, state);
      ApplyPilotCommand(command, state.input);
      spaceEdge = command.spaceEdge;
    }
    const HeadlessStep step = StepHeadlessMission(state, world->replay, spaceEdge);
    if (step == HeadlessStep::kQuit) break;  // the recording quit here
    finished = step == HeadlessStep::kFinished;
    if (options.trace) std::fprintf(out, "%s\n", TraceLine(frame, state, sounds.ids).c_str());
    if (observer && !observer(frame, state, error)) return 1;
    if (finished) break;
  }
  std::fprintf(out, "%s\n", SummaryLine(state, finished ? MissionResult(state) : 0).c_str());

  if (!options.recordPath.empty() && !playback) {
    int writeError = 0;
    if (!WriteReplayFile(options.recordPath, HeaderForMission(state, setup.startScore),
                         world->replay, &writeError)) {
      const std::string reason = " (" + FileErrorText(writeError) + ")";
      error = ChosenText("リプレイファイル " + options.recordPath + " に書き込めません" + reason,
                         "cannot write replay file " + options.recordPath + reason);
      return 1;
    }
  }
  return 0;
}

bool CaptureMissionFrame(SimOptions options, int64_t frame, PlayState& out, std::string& error) {
  options.frames = frame + 1;
  options.trace = false;
  options.recordPath.clear();
  bool captured = false;
  std::FILE* sink = std::fopen("/dev/null", "w");
  if (!sink) {
    error = ChosenText("/dev/null を開けません", "cannot open /dev/null");
    return false;
  }
  const int status = RunSimulation(
      options, sink, error, [&](int64_t at, const PlayState& state, std::string&) {
        if (at == frame) {
          out = state;
          out.sounds = nullptr;  // the run's sound sink ends with it
          captured = true;
        }
        return true;
      });
  std::fclose(sink);
  if (status != 0) return false;
  if (!captured)
    error = ChosenText("フレーム " + std::to_string(frame) + " の前にミッションが終わりました",
                       "the mission ended before frame " + std::to_string(frame));
  return captured;
}

}  // namespace dusk
