// The campaign check: the expert autopilot flies every shipped stage, human pilots beside it
// where asked, and the per-stage table (pacing and the difficulty curve) is written out. Fails,
// naming each stage and why, when the expert on the required difficulty does not clear a
// stage within its par and the pacing limits, or when the campaign runs short of targets.
//
//   dusk_pilot_campaign DATA_DIR OUT_FILE [--require D] [--difficulties D,D..] [--missions A-B]
//                       [--average D,D..] [--novice D,D..] [--curve D] [--pacing]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/pilot/pilot_run.h"
#include "game/play/stage_loader.h"

namespace {

using dusk::PilotOutcome;
using dusk::PilotRunReport;
using dusk::PilotSkill;

constexpr const char* kDifficultyNames[] = {"easy", "normal", "hard", "nightmare", "inferno"};
// The campaign check stops a run after 30 minutes of mission time (the game allows 99): the
// pilot clears every stage sooner, so a longer run means it is not getting anywhere.
constexpr int32_t kClockLimit = 30 * 60 * 60;
// Pacing limits for the expert on the required difficulty.
constexpr float kMaxEmptyShare = 0.40f;
constexpr float kMaxEmptySeconds = 20.0f;
// What the campaign keeps at least.
constexpr int kMinTargets = 100;
constexpr int kMinPlacements = 380;
// The curve for people: the average pilot clears the first stages with this share of hit
// points left, and at least this many stages in all.
constexpr int kFirstStages = 5;
constexpr float kFirstStagesHitPoints = 0.60f;
constexpr int kAverageClears = 20;
// Stage groups whose mean loss of hit points must rise from one to the next.
constexpr int kGroupStarts[] = {1, 10, 18};

std::vector<int> ParseList(const std::string& text) {
  std::vector<int> values;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    const size_t dash = item.find('-');
    if (dash != std::string::npos) {
      for (int v = std::atoi(item.c_str()); v <= std::atoi(item.c_str() + dash + 1); ++v)
        values.push_back(v);
    } else {
      values.push_back(std::atoi(item.c_str()));
    }
    start = end + 1;
  }
  return values;
}

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

std::string Clock(int32_t frames) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d.%02d", frames / 3600, frames / 60 % 60,
                frames % 60 * 100 / 60);
  return text;
}

std::string Minutes(int32_t seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

bool Cleared(const PilotRunReport& r) { return r.outcome == PilotOutcome::kCleared; }

// Share of the hit points lost by the end of the run (all of them when the ship was lost).
float HitPointsLost(const PilotRunReport& r) {
  if (r.maxHitPoints <= 0) return 1.0f;
  return 1.0f - static_cast<float>(r.hitPoints) / static_cast<float>(r.maxHitPoints);
}

// "cleared 45/60" or "destroyed" for a human pilot's run; "-" when none flew.
std::string HumanColumn(const PilotRunReport* r) {
  if (r == nullptr) return "-";
  if (!Cleared(*r)) return dusk::PilotOutcomeName(r->outcome);
  return "cleared " + std::to_string(r->hitPoints) + "/" + std::to_string(r->maxHitPoints);
}

struct Options {
  std::string dataDir, outPath;
  int required = 1;
  int curve = -1;  // difficulty whose average-pilot runs must show the curve; -1 none
  bool pacing = false;  // the expert's runs on the required difficulty must keep the limits
  std::vector<int> difficulties = {1, 2, 3};
  std::vector<int> missions = ParseList("1-26");
  std::vector<int> average, novice;
};

Options ParseOptions(int argc, char** argv) {
  Options o;
  o.dataDir = argv[1];
  o.outPath = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--pacing") {
      o.pacing = true;
      continue;
    }
    if (i + 1 >= argc) break;
    const std::string value = argv[++i];
    if (option == "--require")
      o.required = std::atoi(value.c_str());
    else if (option == "--difficulties")
      o.difficulties = ParseList(value);
    else if (option == "--missions")
      o.missions = ParseList(value);
    else if (option == "--average")
      o.average = ParseList(value);
    else if (option == "--novice")
      o.novice = ParseList(value);
    else if (option == "--curve")
      o.curve = std::atoi(value.c_str());
  }
  return o;
}

struct StageRuns {
  int mission = 0;
  PilotRunReport expert;
  std::unique_ptr<PilotRunReport> average, novice;
};

// Flies one stage with each pilot asked for on `difficulty`.
StageRuns FlyStage(const dusk::StageMap& map, int mission, int difficulty, const Options& o,
                   dusk::PlayState& state) {
  dusk::MissionSetup setup;
  setup.mission = mission;
  setup.difficulty = difficulty;
  StageRuns runs;
  runs.mission = mission;
  runs.expert = dusk::RunPilotMission(state, setup, map, kClockLimit);
  // The human pilots' chance depends on the stage and the difficulty only.
  const uint32_t seed = static_cast<uint32_t>(mission * 8 + difficulty);
  if (Contains(o.average, difficulty))
    runs.average = std::make_unique<PilotRunReport>(
        dusk::RunPilotMission(state, setup, map, kClockLimit, PilotSkill::kAverage, seed));
  if (Contains(o.novice, difficulty))
    runs.novice = std::make_unique<PilotRunReport>(
        dusk::RunPilotMission(state, setup, map, kClockLimit, PilotSkill::kNovice, seed));
  return runs;
}

void WriteRow(std::FILE* out, const StageRuns& runs, int difficulty) {
  const PilotRunReport& r = runs.expert;
  std::string weapons;
  for (int w = 0; w < dusk::kWeaponCount; ++w)
    weapons += (w ? " " : "") + std::to_string(r.shots[w]) + "/" + std::to_string(r.hits[w]);
  char empty[16];
  std::snprintf(empty, sizeof empty, "%.1f%%", 100.0f * dusk::EmptyShare(r.pacing));
  std::fprintf(out, "%-5d %-9s %-9s %-8s %-5s %3d/%-3d %-5d %-34s %-8d %6s %7.1f %8.2f  %-17s %s\n",
               runs.mission, kDifficultyNames[difficulty], dusk::PilotOutcomeName(r.outcome),
               Cleared(r) ? Clock(r.clearFrames).c_str() : "-", Minutes(r.parSeconds).c_str(),
               r.hitPoints, r.maxHitPoints, r.energy, weapons.c_str(), r.suppliesTaken, empty,
               dusk::LongestEmptySeconds(r.pacing),
               dusk::HitsPerMinute(r.pacing), HumanColumn(runs.average.get()).c_str(),
               HumanColumn(runs.novice.get()).c_str());
  std::fflush(out);
}

// The expert's run on the required difficulty: cleared, and with `pacing` within par and the
// pacing limits.
void CheckExpert(const StageRuns& runs, const char* level, bool pacing,
                 std::vector<std::string>& failures) {
  const PilotRunReport& r = runs.expert;
  const std::string stage = "stage " + std::to_string(runs.mission) + " on " + level + ": ";
  if (!Cleared(r)) {
    failures.push_back(stage + dusk::PilotOutcomeName(r.outcome) + " (" +
                       std::to_string(r.remainingTargets) + " targets left)");
    return;
  }
  if (!pacing) return;
  if (r.clearFrames > r.parSeconds * 60)
    failures.push_back(stage + "cleared in " + Clock(r.clearFrames) + ", over its par " +
                       Minutes(r.parSeconds));
  if (dusk::EmptyShare(r.pacing) > kMaxEmptyShare)
    failures.push_back(stage + std::to_string(static_cast<int>(100 * dusk::EmptyShare(r.pacing))) +
                       " % of the flight with nothing on screen (at most 40 %)");
  if (dusk::LongestEmptySeconds(r.pacing) > kMaxEmptySeconds)
    failures.push_back(stage + "an empty stretch of " +
                       std::to_string(static_cast<int>(dusk::LongestEmptySeconds(r.pacing))) +
                       " s (at most 20 s)");
}

// The average pilot's curve: the first stages cleared with hit points to spare, the mean loss
// rising from group to group, and most stages cleared. Writes the figures; adds failures.
void CheckCurve(std::FILE* out, const std::vector<StageRuns>& runs, const char* level,
                std::vector<std::string>& failures) {
  constexpr int kGroups = sizeof kGroupStarts / sizeof kGroupStarts[0];
  float lost[kGroups] = {};
  int counted[kGroups] = {};
  int cleared = 0;
  for (const StageRuns& stage : runs) {
    if (!stage.average) continue;
    const PilotRunReport& r = *stage.average;
    cleared += Cleared(r) ? 1 : 0;
    int group = 0;
    while (group + 1 < kGroups && stage.mission >= kGroupStarts[group + 1]) ++group;
    lost[group] += HitPointsLost(r);
    ++counted[group];
    if (stage.mission <= kFirstStages &&
        (!Cleared(r) || 1.0f - HitPointsLost(r) < kFirstStagesHitPoints))
      failures.push_back("stage " + std::to_string(stage.mission) + " on " + level +
                         ": the average pilot keeps less than 60 % of its hit points");
  }
  std::fprintf(out, "# average pilot on %s: %d cleared; mean hit points lost", level, cleared);
  for (int g = 0; g < kGroups; ++g) {
    const int last = g + 1 < kGroups ? kGroupStarts[g + 1] - 1 : 26;
    const float mean = counted[g] ? lost[g] / static_cast<float>(counted[g]) : 0.0f;
    std::fprintf(out, "%s stages %d-%d %.0f %%", g ? "," : "", kGroupStarts[g], last, 100 * mean);
    lost[g] = mean;
  }
  std::fprintf(out, "\n");
  if (runs.size() < 26) return;  // the curve needs the whole campaign
  if (cleared < kAverageClears)
    failures.push_back(std::string("the average pilot clears ") + std::to_string(cleared) +
                       " stages on " + level + " (at least 20)");
  for (int g = 1; g < kGroups; ++g)
    if (lost[g] <= lost[g - 1])
      failures.push_back(std::string("the average pilot's mean loss of hit points on ") + level +
                         " does not rise from stages " + std::to_string(kGroupStarts[g - 1]) +
                         " to stages " + std::to_string(kGroupStarts[g]));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: dusk_pilot_campaign DATA_DIR OUT_FILE [--require D] "
                 "[--difficulties D,D..] [--missions A-B] [--average D,D..] [--novice D,D..] "
                 "[--curve D] [--pacing]\n");
    return 2;
  }
  const Options o = ParseOptions(argc, argv);
  std::FILE* out = std::fopen(o.outPath.c_str(), "w");
  if (out == nullptr) {
    std::fprintf(stderr, "cannot write %s\n", o.outPath.c_str());
    return 2;
  }
  std::fprintf(out,
               "# The autopilot's runs of the shipped stages (dusk_pilot_campaign).\n"
               "# time and par in minutes:seconds; hp = hit points left of the maximum;\n"
               "# shots/hits per weapon: machine gun, homing gun, space mine, a g missile, "
               "2-way gun.\n"
               "# empty: share of the flight with no enemy, item or enemy shot on screen, and "
               "its longest stretch in seconds;\n"
               "# hits/min: hits the expert took per minute; average, novice: the human "
               "pilots' result and hit points left.\n");
  std::fprintf(out, "%-5s %-9s %-9s %-8s %-5s %-7s %-5s %-34s %-8s %6s %7s %8s  %-17s %s\n",
               "stage", "level", "result", "time", "par", "hp", "fuel", "shots/hits", "supplies",
               "empty", "longest", "hits/min", "average", "novice");
  auto state = std::make_unique<dusk::PlayState>();
  auto map = std::make_unique<dusk::StageMap>();
  std::vector<std::string> failures;
  int targets = 0, placements = 0;
  bool countedPlacements = false;
  for (int difficulty : o.difficulties) {
    int cleared = 0;
    std::vector<StageRuns> runs;
    for (int mission : o.missions) {
      std::string error;
      int32_t loaded = mission;
      if (!dusk::LoadStage(loaded, "", dusk::ArchiveStageReader(o.dataDir), *map, &error) ||
          loaded != mission) {
        failures.push_back("stage " + std::to_string(mission) + ": cannot load: " + error);
        continue;
      }
      if (!countedPlacements) {
        placements += map->placementCount;
        for (int p = 0; p < map->placementCount; ++p)
          targets += map->placements[p].onDefeat == 3 ? 1 : 0;
      }
      runs.push_back(FlyStage(*map, mission, difficulty, o, *state));
      WriteRow(out, runs.back(), difficulty);
      cleared += Cleared(runs.back().expert) ? 1 : 0;
      if (difficulty == o.required)
        CheckExpert(runs.back(), kDifficultyNames[difficulty], o.pacing, failures);
    }
    countedPlacements = true;
    std::fprintf(out, "# %s: %d of %zu cleared\n", kDifficultyNames[difficulty], cleared,
                 o.missions.size());
    std::vector<std::string> curveNotes;  // kept only where the curve is required
    if (Contains(o.average, difficulty))
      CheckCurve(out, runs, kDifficultyNames[difficulty],
                 difficulty == o.curve ? failures : curveNotes);
    if (Contains(o.novice, difficulty)) {
      int novices = 0;
      for (const StageRuns& stage : runs) novices += Cleared(*stage.novice) ? 1 : 0;
      std::fprintf(out, "# novice pilot on %s: %d cleared\n", kDifficultyNames[difficulty],
                   novices);
    }
  }
  std::fprintf(out, "# stages: %d targets, %d placements\n", targets, placements);
  if (o.pacing && o.missions.size() >= 26 && (targets < kMinTargets || placements < kMinPlacements))
    failures.push_back("the campaign has " + std::to_string(targets) + " targets and " +
                       std::to_string(placements) + " placements (at least 100 and 380)");
  std::fclose(out);
  for (const std::string& failure : failures) std::fprintf(stderr, "%s\n", failure.c_str());
  return failures.empty() ? 0 : 1;
}
