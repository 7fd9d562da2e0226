// The campaign check: the autopilot flies every shipped stage and the per-stage table (the
// difficulty curve) is written out. Fails, naming each stage and why, when a stage on a
// required difficulty is not cleared.
//
//   dusk_pilot_campaign DATA_DIR OUT_FILE [--require D] [--difficulties D,D..] [--missions A-B]

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/pilot/pilot_run.h"
#include "game/play/stage_loader.h"

namespace {

constexpr const char* kDifficultyNames[] = {"easy", "normal", "hard", "nightmare", "inferno"};
// The campaign check stops a run after 30 minutes of mission time (the game allows 99): the
// pilot clears every stage sooner, so a longer run means it is not getting anywhere.
constexpr int32_t kClockLimit = 30 * 60 * 60;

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

std::string Clock(int32_t frames) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d.%02d", frames / 3600, frames / 60 % 60,
                frames % 60 * 100 / 60);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: dusk_pilot_campaign DATA_DIR OUT_FILE [--require D] "
                 "[--difficulties D,D..] [--missions A-B]\n");
    return 2;
  }
  const std::string dataDir = argv[1], outPath = argv[2];
  std::vector<int> difficulties = {1, 2, 3};
  std::vector<int> missions = ParseList("1-26");
  int required = 1;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--require")
      required = std::atoi(argv[i + 1]);
    else if (option == "--difficulties")
      difficulties = ParseList(argv[i + 1]);
    else if (option == "--missions")
      missions = ParseList(argv[i + 1]);
  }
  std::FILE* out = std::fopen(outPath.c_str(), "w");
  if (out == nullptr) {
    std::fprintf(stderr, "cannot write %s\n", outPath.c_str());
    return 2;
  }
  std::fprintf(out,
               "# The autopilot's runs of the shipped stages (dusk_pilot_campaign).\n"
               "# time and par in minutes:seconds; hp = hit points left of the maximum;\n"
               "# shots/hits per weapon: machine gun, homing gun, space mine, a g missile, "
               "2-way gun.\n");
  std::fprintf(out, "%-5s %-9s %-9s %-8s %-5s %-7s %-5s %-34s %s\n", "stage", "level",
               "result", "time", "par", "hp", "fuel", "shots/hits", "supplies");
  auto state = std::make_unique<dusk::PlayState>();
  auto map = std::make_unique<dusk::StageMap>();
  std::vector<std::string> failures;
  for (int difficulty : difficulties) {
    int cleared = 0;
    for (int mission : missions) {
      std::string error;
      int32_t loaded = mission;
      if (!dusk::LoadStage(loaded, "", dusk::ArchiveStageReader(dataDir), *map, &error) ||
          loaded != mission) {
        failures.push_back("stage " + std::to_string(mission) + ": cannot load: " + error);
        continue;
      }
      dusk::MissionSetup setup;
      setup.mission = mission;
      setup.difficulty = difficulty;
      const dusk::PilotRunReport r = dusk::RunPilotMission(*state, setup, *map, kClockLimit);
      std::string weapons;
      for (int w = 0; w < dusk::kWeaponCount; ++w)
        weapons += (w ? " " : "") + std::to_string(r.shots[w]) + "/" + std::to_string(r.hits[w]);
      const bool ok = r.outcome == dusk::PilotOutcome::kCleared;
      cleared += ok ? 1 : 0;
      std::fprintf(out, "%-5d %-9s %-9s %-8s %-5s %3d/%-3d %-5d %-34s %d\n", mission,
                   kDifficultyNames[difficulty], dusk::PilotOutcomeName(r.outcome),
                   ok ? Clock(r.clearFrames).c_str() : "-",
                   (std::to_string(r.parSeconds / 60) + ":" +
                    (r.parSeconds % 60 < 10 ? "0" : "") + std::to_string(r.parSeconds % 60))
                       .c_str(),
                   r.hitPoints, r.maxHitPoints, r.energy, weapons.c_str(), r.suppliesTaken);
      std::fflush(out);
      if (!ok && difficulty == required)
        failures.push_back("stage " + std::to_string(mission) + " on " +
                           kDifficultyNames[difficulty] + ": " + dusk::PilotOutcomeName(r.outcome) +
                           " (" + std::to_string(r.remainingTargets) + " targets left)");
    }
    std::fprintf(out, "# %s: %d of %zu cleared\n", kDifficultyNames[difficulty], cleared,
                 missions.size());
  }
  std::fclose(out);
  for (const std::string& failure : failures) std::fprintf(stderr, "%s\n", failure.c_str());
  return failures.empty() ? 0 : 1;
}
