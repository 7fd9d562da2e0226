#include <iostream>

#include "platform/ui_language.h"
#include "platform/working_folder.h"
#include "shared/cli/standard_options.h"
#include "tools/pack/commands.h"

int main(int argc, char** argv) {
  const dusk::ProgramUsage program = {"duskpack", dusk::kDuskpackUsage,
                                      dusk::kDuskpackUsageJapanese};
  std::string languageError;
  if (!dusk::TakeLanguageOption(argc, argv, languageError))
    return dusk::RejectCommandLine(program, languageError, dusk::ChosenUiLanguage());
  const dusk::UiLanguage language = dusk::ChosenUiLanguage();
  if (const auto answered = dusk::AnswerHelpOrVersion(argc, argv, program, language))
    return *answered;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string problem = dusk::DuskpackCommandLineProblem(args);
  if (!problem.empty()) return dusk::RejectCommandLine(program, problem, language);
  if (!dusk::EnterWorkingFolder()) return 1;
  return dusk::RunDuskpack(args, std::cout, std::cerr);
}
