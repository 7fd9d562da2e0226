#pragma once
// Which language a program speaks: the one named by `--lang` on its command line, else the
// system locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the first that is set). A language
// code is the locale's language part in lower case ("ja", "en", "de"); "C" and "POSIX" mean
// English.

#include <functional>
#include <string>
#include <string_view>

#include "shared/text/ui_language.h"

namespace dusk {

using EnvironmentLookup = std::function<const char*(const char*)>;

// The language code of the locale the environment names; "en" when it names none.
std::string LocaleLanguageCode(const EnvironmentLookup& lookup);

// The language code of a browser's preferred languages (navigator.languages joined with ':',
// "ja-JP:en-US"): read as LANGUAGE is, the first one decides; "en" when it names none.
std::string BrowserLanguageCode(const std::string& languages);

// Japanese for "ja", English for every other code.
UiLanguage UiLanguageOfCode(const std::string& code);

// Takes `--lang CODE` or `--lang=CODE` out of the arguments (argv keeps its terminating null),
// so that each program's own parsing never sees it. False, with `error` set, when the option
// has no valid code. The code applies to the whole process from then on.
bool TakeLanguageOption(int& argc, char** argv, std::string& error);

// Sets the process's language as --lang does ("" goes back to the locale's).
void SetLanguageOverride(const std::string& code);

// Whether --lang was given (or an override set).
bool LanguageChosenOnCommandLine();

// The `--lang` code when one was given, else the system locale's.
std::string ChosenLanguageCode();

// Japanese for "ja", English for every other code.
UiLanguage ChosenUiLanguage();

// Of a message's two wordings, the one in the chosen language: for the programs without a
// records file of their own (the command-line tools) and what is said before one is read.
std::string ChosenText(std::string_view japanese, std::string_view english);

}  // namespace dusk
