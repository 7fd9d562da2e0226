#pragma once
// The start of every program's command line: `--lang` taken out (it chooses the language of all
// the program says from then on), then --help and --version answered in that language.

#include <optional>

#include "shared/cli/standard_options.h"

namespace dusk {

// What a program answers before its own options: AnswerHelpOrVersion, or AnswerBeforeQt for
// the Qt programs.
using EarlyAnswer = std::optional<int> (*)(int argc, char** argv, const ProgramUsage& program,
                                           UiLanguage language);

// The exit status when the program ends here (a bad --lang, --help, --version, or what the
// early answer rejects); otherwise nothing, and ChosenUiLanguage() is the program's language.
std::optional<int> TakeStartOptions(int& argc, char** argv, const ProgramUsage& program,
                                    EarlyAnswer answer = AnswerHelpOrVersion);

}  // namespace dusk
