#pragma once
// The replays in the working folder's replay/ as the title's shelf lists them: every regular
// ".rpf" file, its header, the file's date, and the outcome it plays to (result, clock,
// score). Files store no outcome, so the shelf plays each replay back headless, as dusksim
// --replay does, a slice at a time, and keeps the outcomes it found for the program's run.

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/replay/replay_file.h"

namespace dusk {

enum class ShelfStatus {
  kPlayable,
  kDamaged,  // not a replay the game can read (short or impossible header, no frame record)
  kUserMap,  // recorded on a map of the player's own, which the file does not name
};

// What a replay plays to. Not known until it has been played back.
struct ReplayOutcome {
  bool known = false;
  int32_t result = 0;  // as dusksim --replay reports it: 5 cleared, 7 game over, 0 ran out
  int32_t clock = 0;   // the mission clock at the end: the clear time of a cleared mission
  int32_t score = 0;
  bool Cleared() const { return known && result == 5; }
};

struct ShelfEntry {
  std::string path;  // full path
  std::string name;  // file name
  ShelfStatus status = ShelfStatus::kDamaged;
  bool best = false;  // the automatic best replay of its own mission and difficulty
  ReplayHeader header;
  int32_t records = 0;   // frame records the file holds
  int64_t modified = 0;  // file time, seconds since the epoch
  std::string identity;  // path, size and file time: the key of its kept outcome
  ReplayOutcome outcome;
};

// Where the shelf stood when one of its rows was chosen for watching: the title comes back to
// the same list afterwards, with that row chosen and in view, and plays nothing again.
struct ShelfPlace {
  std::vector<ShelfEntry> entries;
  int selection = 0;  // the chosen row
  int top = 0;        // the first row shown
};

// Outcomes found in this run, by file identity, so reopening the shelf plays nothing twice.
using ReplayOutcomeCache = std::map<std::string, ReplayOutcome>;

// Lists the regular ".rpf" files of `folder` (any case of the suffix); other files and
// folders are not replays and are left out. Playable replays come first, by mission,
// difficulty, the best replay before saved ones, newest first; then the others by name.
// Outcomes already in `cache` are filled in.
std::vector<ShelfEntry> ListReplayShelf(const std::string& folder,
                                        const std::array<std::string, 5>& difficultyNames,
                                        const ReplayOutcomeCache& cache);

// Plays the listed replays back one after another to find their outcomes.
class ShelfChecker {
 public:
  ShelfChecker();
  ~ShelfChecker();
  ShelfChecker(const ShelfChecker&) = delete;
  ShelfChecker& operator=(const ShelfChecker&) = delete;

  // Goes on with the first playable entry whose outcome is not known, for about `budget` of
  // wall time (at least a few frames); found outcomes go into the entries and `cache`. A file
  // that can no longer be read becomes damaged. True once every entry is settled.
  bool Step(std::vector<ShelfEntry>& entries, std::chrono::microseconds budget,
            ReplayOutcomeCache& cache);

 private:
  struct Run;
  std::unique_ptr<Run> run_;
};

}  // namespace dusk
