/*
 * Handles the language option before calling the early answer, which therefore gets the chosen
 * language; a bad option is rejected first.
 */
#include "platform/program_start.h"

#include <string>

#include "platform/ui_language.h"

namespace dusk {

std::optional<int> TakeStartOptions(int& argc, char** argv, const ProgramUsage& program,
                                    EarlyAnswer answer) {
  std::string error;
  if (!TakeLanguageOption(argc, argv, error))
    return RejectCommandLine(program, error, ChosenUiLanguage());
  return answer(argc, argv, program, ChosenUiLanguage());
}

}  // namespace dusk
