/*
 * Answers or rejects command-line arguments under one convention: a returned value is the exit
 * status to end with, and nullopt means carry on. AnswerBeforeQt works on the full argument list,
 * RejectLeftoverArguments on what the application left of it. Both take their wording from
 * UnknownArgument and their output and status from RejectCommandLine.
 */
#include "shared/cli/standard_options.h"

#include <cstdio>

#include "shared/cli/project_version.h"

namespace dusk {

std::string ProjectVersionText() {
  std::string text = kProjectVersion;
  if (*kProjectGitDescription != '\0') text += std::string(" (git ") + kProjectGitDescription + ")";
  return text;
}

std::optional<int> AnswerHelpOrVersion(int argc, char** argv, const ProgramUsage& program,
                                       UiLanguage language) {
  // The first of the two options found decides; other arguments are skipped, so "x --help" still
  // prints the usage.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::fputs(program.UsageIn(language), stdout);
    } else if (arg == "--version") {
      std::printf("%s %s\n", program.name, ProjectVersionText().c_str());
    } else {
      continue;
    }
    // A closed or full standard output is a failure the caller should see.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  return std::nullopt;
}

std::optional<int> AnswerBeforeQt(int argc, char** argv, const ProgramUsage& program,
                                  UiLanguage language) {
  // This scans the whole line before anything is rejected, so "--bad --version" prints the
  // version.
  if (const auto answered = AnswerHelpOrVersion(argc, argv, program, language)) return answered;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with("--"))
      return RejectCommandLine(program, UnknownArgument(argv[i], language), language);
  }
  return std::nullopt;
}

std::optional<int> RejectLeftoverArguments(int argc, char** argv, const ProgramUsage& program,
                                           UiLanguage language) {
  // argv[0] counts too, so argc 1 means nothing is left; otherwise just the first leftover is
  // named.
  if (argc <= 1) return std::nullopt;
  return RejectCommandLine(program, UnknownArgument(argv[1], language), language);
}

std::string UnknownArgument(std::string_view arg, UiLanguage language) {
  // One dash is enough here, so a leftover "-x" is reported as an option.
  const bool option = arg.starts_with("-");
  if (language == UiLanguage::kJapanese)
    return std::string(option ? "不明なオプション " : "余分な引数 ") + std::string(arg);
  return std::string(option ? "unknown option " : "unexpected argument ") + std::string(arg);
}

int RejectCommandLine(const ProgramUsage& program, const std::string& problem,
                      UiLanguage language) {
  std::fprintf(stderr, "%s: %s\n%s", program.name, problem.c_str(), program.UsageIn(language));
  return kBadCommandLineStatus;
}

}  // namespace dusk
