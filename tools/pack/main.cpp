/*
 * Starts duskpack: start options are answered first, then the command line is checked, and only a
 * good one enters the working folder and runs.
 */
#include <iostream>

#include "platform/program_start.h"
#include "platform/ui_language.h"
#include "platform/working_folder.h"
#include "shared/cli/standard_options.h"
#include "tools/pack/commands.h"

int main(int argc, char** argv) {
  const dusk::ProgramUsage program = {"duskpack", dusk::kDuskpackUsage,
                                      dusk::kDuskpackUsageJapanese};
  if (const auto answered = dusk::TakeStartOptions(argc, argv, program)) return *answered;
  const dusk::UiLanguage language = dusk::ChosenUiLanguage();
  // The program name is left out because the command functions expect only what follows it.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string problem = dusk::DuskpackCommandLineProblem(args);
  if (!problem.empty()) return dusk::RejectCommandLine(program, problem, language);
  if (!dusk::EnterWorkingFolder()) return 1;
  return dusk::RunDuskpack(args, std::cout, std::cerr);
}
