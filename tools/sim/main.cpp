// dusksim: runs one mission headless (tests, benchmarks, balancing, demo recordings), and
// draws a frame of it as a picture.

#include <cstdio>
#include <string>

#include "platform/program_start.h"
#include "platform/ui_language.h"
#include "platform/working_folder.h"
#include "shared/cli/standard_options.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_picture.h"
#include "tools/sim/sim_run.h"
#include "tools/sim/sim_verify.h"

int main(int argc, char** argv) {
  const dusk::ProgramUsage program = {"dusksim", dusk::kSimUsage, dusk::kSimUsageJapanese};
  if (const auto answered = dusk::TakeStartOptions(argc, argv, program)) return *answered;
  const dusk::UiLanguage language = dusk::ChosenUiLanguage();
  std::string error;
  dusk::SimOptions options;
  if (!dusk::ParseSimOptions(argc, argv, options, error))
    return dusk::RejectCommandLine(program, error, language);
  // After the command line: asking for help or a wrong option makes no working folder.
  if (!dusk::EnterWorkingFolder()) return 1;
  if (options.action == dusk::SimAction::kVerify)
    return dusk::VerifyReplays(options.replayFiles, stdout);
  if (options.action == dusk::SimAction::kPin) return dusk::PinReplays(options.replayFiles, stdout);
  const int status = options.pictureFrame >= 0
                         ? dusk::RunSimulationWithPicture(options, stdout, error)
                         : dusk::RunSimulation(options, stdout, error);
  if (status != 0) std::fprintf(stderr, "dusksim: %s\n", error.c_str());
  return status;
}
