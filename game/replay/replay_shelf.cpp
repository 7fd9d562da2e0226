/*
 * Builds the list of replay files in a folder and then finds out, slice by slice, what each
 * playable one leads to. ListReplayShelf reads only headers and sorts; ShelfChecker::Step plays
 * the replays through without drawing and may stop in the middle of one, keeping it in run_ for
 * the next call. The identity string ties the parts together: it keys the outcome cache and tells
 * Step whether run_ still belongs to the entry at hand.
 */
#include "game/replay/replay_shelf.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "game/play/mission.h"
#include "game/play/stage_loader.h"
#include "game/replay/headless_mission.h"
#include "game/replay/replay_library.h"
#include "game/replay/replay_step.h"

namespace dusk {
namespace {

// Step reads the clock only after this many frames, so a slice can overrun its budget by up to 64
// frames.
constexpr int kFramesBetweenClockReads = 64;

// A bare ".rpf" is refused because a name must precede the suffix. The unsigned char cast matters:
// tolower is undefined for negative char values.
bool HasReplaySuffix(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string suffix = name.substr(name.size() - 4);
  for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return suffix == ".rpf";
}

// The entry of one file, or false for what is not a regular file (a folder, a device).
bool Describe(const std::filesystem::path& path, const std::array<std::string, 5>& names,
              ShelfEntry& entry) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  entry.path = path.string();
  entry.name = path.filename().string();
  entry.modified = static_cast<int64_t>(info.st_mtime);
  // Size and nanosecond time are part of the key, so a file overwritten under the same name gets a
  // new key and does not inherit the old outcome.
  entry.identity = entry.path + "\n" + std::to_string(info.st_size) + "\n" +
                   std::to_string(info.st_mtim.tv_sec) + "." +
                   std::to_string(info.st_mtim.tv_nsec);
  // Unreadable files still return true, so the shelf shows them as damaged instead of hiding them.
  if (!InspectReplayFile(entry.path, entry.header, entry.records, nullptr) || entry.records <= 0) {
    entry.status = ShelfStatus::kDamaged;
    return true;
  }
  if (entry.header.mission == kUserMission) {
    entry.status = ShelfStatus::kUserMap;
    return true;
  }
  entry.status = ShelfStatus::kPlayable;
  entry.best = entry.name == BestReplayName(entry.header.mission,
                                            names[static_cast<size_t>(entry.header.difficulty)]);
  return true;
}

// In the tuple, false sorts before true, so !best puts the best replay first, and negated times
// put newer files first: 200 and 100 compare as -200 < -100. The name settles ties.
bool ShelfOrder(const ShelfEntry& a, const ShelfEntry& b) {
  const bool aPlayable = a.status == ShelfStatus::kPlayable;
  const bool bPlayable = b.status == ShelfStatus::kPlayable;
  if (aPlayable != bPlayable) return aPlayable;
  if (!aPlayable) return a.name < b.name;
  return std::make_tuple(a.header.mission, a.header.difficulty, !a.best, -a.modified, a.name) <
         std::make_tuple(b.header.mission, b.header.difficulty, !b.best, -b.modified, b.name);
}

}  // namespace

std::vector<ShelfEntry> ListReplayShelf(const std::string& folder,
                                        const std::array<std::string, 5>& difficultyNames,
                                        const ReplayOutcomeCache& cache) {
  std::vector<ShelfEntry> entries;
  std::error_code error;
  // The error_code overloads do not throw for a bad folder: one that cannot be opened gives an
  // empty list, and a failure midway keeps the entries found so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (!HasReplaySuffix(path.filename().string())) continue;
    ShelfEntry entry;
    if (!Describe(path, difficultyNames, entry)) continue;
    if (auto kept = cache.find(entry.identity); kept != cache.end()) entry.outcome = kept->second;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), ShelfOrder);
  return entries;
}

// One replay being played back: its own mission state, recording and stage.
struct ShelfChecker::Run {
  // Emptied when a replay is done or fails; no entry has an empty identity, so the next one starts
  // a fresh Run.
  std::string identity;  // which entry this is
  PlayState state;
  ReplayBuffer replay;
  StageMap map;
  int32_t records = 0;
};

// Defined here because unique_ptr can destroy a Run only where the type is complete.
ShelfChecker::ShelfChecker() = default;
ShelfChecker::~ShelfChecker() = default;

bool ShelfChecker::Step(std::vector<ShelfEntry>& entries, std::chrono::microseconds budget,
                        ReplayOutcomeCache& cache) {
  const auto stop = std::chrono::steady_clock::now() + budget;
  for (ShelfEntry& entry : entries) {
    if (entry.status != ShelfStatus::kPlayable || entry.outcome.known) continue;
    if (!run_ || run_->identity != entry.identity) {
      run_ = std::make_unique<Run>();  // 9 MB: on the heap, fresh for each replay
      Run& run = *run_;
      run.identity = entry.identity;
      ReplayHeader header;
      std::string error;
      int32_t mission = entry.header.mission;
      // The file is read anew and may have changed since it was listed, hence the second check of
      // its mission. Damage is marked on the entry only, not cached.
      if (!ReadReplayFile(entry.path, header, run.replay, &error, &run.records) ||
          run.records <= 0 || header.mission != entry.header.mission) {
        entry.status = ShelfStatus::kDamaged;
        run.identity.clear();
        continue;
      }
      if (!LoadStage(mission, "", ArchiveStageReader(), run.map, &error) ||
          mission != header.mission) {
        // Without its stage the replay cannot be played here, nor by the game.
        entry.outcome.known = true;
        // Cached with result 0, so the entry counts as settled but not cleared and is not tried
        // again.
        cache[entry.identity] = entry.outcome;
        run.identity.clear();
        continue;
      }
      MissionSetup setup;
      setup.difficulty = header.difficulty;
      setup.mission = header.mission;
      setup.startScore = header.startScore;
      setup.watched = 1;
      // PlaybackRanOut is false in any other mode, so a short file would not stop at its last
      // record.
      run.state.replayMode = kReplayPlayback;
      StartMission(run.state, setup, run.map);
    }
    Run& run = *run_;
    PlayState& state = run.state;
    // Counting from 1 puts the first clock read after 64 frames, so even a zero budget makes
    // progress.
    for (int frame = 1;; ++frame) {
      HeadlessStep step = HeadlessStep::kRunning;
      // Tested before the step, so no frame past the file's records is played. The step then stays
      // kRunning, which yields result 0 below.
      const bool ranOut = PlaybackRanOut(state, run.records);
      if (!ranOut) {
        SetNoLiveInput(state.input);
        step = StepHeadlessMission(state, run.replay, false);
      }
      if (ranOut || step != HeadlessStep::kRunning) {
        entry.outcome.known = true;
        entry.outcome.result = step == HeadlessStep::kFinished ? MissionResult(state) : 0;
        entry.outcome.clock = state.missionClock;
        entry.outcome.score = state.score;
        cache[entry.identity] = entry.outcome;
        run.identity.clear();
        break;
      }
      if (frame % kFramesBetweenClockReads == 0 && std::chrono::steady_clock::now() >= stop)
        return false;
    }
    if (std::chrono::steady_clock::now() >= stop) break;
  }
  // Checked over the whole list because the loop may stop early; an empty list counts as settled.
  return std::none_of(entries.begin(), entries.end(), [](const ShelfEntry& entry) {
    return entry.status == ShelfStatus::kPlayable && !entry.outcome.known;
  });
}

}  // namespace dusk
