#pragma once
// What every program of the game answers on its command line: --help and --version on standard
// output with exit status 0, and a bad command line as one line on standard error, the usage
// and exit status 2. Touches no window system, so it runs before a display is opened.

#include <optional>
#include <string>
#include <string_view>

#include "shared/text/ui_language.h"

namespace dusk {

inline constexpr int kBadCommandLineStatus = 2;

struct ProgramUsage {
  const char* name;           // "duskrift"
  const char* usage;          // the usage text, ending in a newline
  const char* japaneseUsage;  // the same in Japanese
  const char* UsageIn(UiLanguage language) const {
    return language == UiLanguage::kJapanese ? japaneseUsage : usage;
  }
};

// "1.0.0", or "1.0.0 (git v1.0.0-4-g1a7d166)" when built from a clone.
std::string ProjectVersionText();

// When an argument is --help or --version, prints the usage or "<name> <version>" to standard
// output and returns the exit status: 0, or 1 when standard output cannot be written.
// Otherwise nothing.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv, const ProgramUsage& program,
                                       UiLanguage language);

// For the Qt programs, which take no options of their own, before the display is opened:
// answers --help and --version, and rejects every other argument that starts with "--". Qt's
// own options (-platform, -style, ...) pass on to the application, which removes them;
// whatever it leaves is rejected with RejectLeftoverArguments.
std::optional<int> AnswerBeforeQt(int argc, char** argv, const ProgramUsage& program,
                                  UiLanguage language);
std::optional<int> RejectLeftoverArguments(int argc, char** argv, const ProgramUsage& program,
                                           UiLanguage language);

// "unknown option --x" for an argument that looks like an option, else "unexpected argument x".
std::string UnknownArgument(std::string_view arg, UiLanguage language);

// Writes "<name>: <problem>" and the usage to standard error; returns kBadCommandLineStatus.
int RejectCommandLine(const ProgramUsage& program, const std::string& problem,
                      UiLanguage language);

}  // namespace dusk
