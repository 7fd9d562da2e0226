#pragma once
// dusksim's command line.

#include <cstdint>
#include <string>
#include <vector>

#include "game/pilot/skill.h"

namespace dusk {

// What dusksim does: run one mission, or check or pin replay files against their summaries.
enum class SimAction { kRun, kVerify, kPin };

struct SimOptions {
  SimAction action = SimAction::kRun;
  std::vector<std::string> replayFiles;  // the files of --verify and --pin
  int32_t mission = 0;  // campaign mission from data/ (0: none given)
  int32_t difficulty = 1;
  std::string mapPath;     // a map file played as a user map (mission 999)
  std::string inputPath;   // replay frames fed as live input
  std::string replayPath;  // replay played back exactly as the game does
  std::string recordPath;  // where to write the run as a replay
  int64_t frames = -1;     // stop after this many frames; -1 runs to the end of the mission
  bool trace = false;
  bool pilot = false;  // the autopilot plays instead of the (absent) player
  PilotSkill skill = PilotSkill::kExpert;
  uint32_t seed = 1;   // a human pilot's chance
  bool skillGiven = false;  // --skill or --seed was on the command line
  // Cheats switched on from the first frame (recorded in every frame, as typed ones are).
  bool invincible = false, unlimited = false, rapidFire = false;
  std::string ghostPath;  // a replay whose ghost the pictures show (--ghost)
  int64_t pictureFrame = -1;  // draw the mission picture of this frame; -1 draws none
  std::string picturePath;    // the PNG it is written to
};

// Parses argv; false with a message in `error` on a bad command line.
bool ParseSimOptions(int argc, char** argv, SimOptions& options, std::string& error);

extern const char* const kSimUsage;
extern const char* const kSimUsageJapanese;

}  // namespace dusk
