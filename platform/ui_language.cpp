/*
 * Settles which language the program speaks. TakeLanguageOption strips --lang from the arguments
 * and stores its code in one process-wide string. ChosenLanguageCode prefers that string and
 * otherwise asks the environment afresh, and ChosenUiLanguage narrows the code to Japanese or
 * English for ChosenText. The option has to be taken before the program parses its own arguments
 * or prints text that should follow it.
 */
#include "platform/ui_language.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace dusk {
namespace {

constexpr char kEnglish[] = "en";

// The code given with --lang; empty when none was given.
std::string& LanguageOverride() {
  // Built on first use, so it is ready even for a caller that runs during static initialisation;
  // callers assign through the reference.
  static std::string code;
  return code;
}

// "ja_JP.UTF-8" -> "ja"; "C", "POSIX" and anything that names no language -> "".
std::string LanguagePart(std::string_view locale) {
  // Without a separator the search gives npos and the whole string is kept: "de" stays "de", while
  // "pt-BR" becomes "pt".
  std::string code(locale.substr(0, locale.find_first_of("_.@-")));
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (code == "c" || code == "posix") return {};
  return code;
}

// Two or three letters a..z, as language codes are.
bool IsLanguageCode(std::string_view code) {
  if (code.size() < 2 || code.size() > 3) return false;
  for (char c : code)
    if (c < 'a' || c > 'z') return false;
  return true;
}

}  // namespace

std::string LocaleLanguageCode(const EnvironmentLookup& lookup) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(name);
    if (!value || !*value) continue;
    // LANGUAGE is a list of preferences ("ja:en"); the first one decides.
    const std::string_view list(value);
    std::string code = LanguagePart(list.substr(0, list.find(':')));
    if (IsLanguageCode(code)) return code;
    // The first variable that is set decides, even if it names no language: LANGUAGE="C" with
    // LANG="ja_JP.UTF-8" gives "en".
    break;
  }
  return kEnglish;
}

std::string BrowserLanguageCode(const std::string& languages) {
  // The browser's list stands where the desktop has LANGUAGE; nothing else speaks for it.
  return LocaleLanguageCode([&languages](const char* name) -> const char* {
    // An empty list counts as unset, and the other three names get null, so both cases end in
    // "en".
    return std::string_view(name) == "LANGUAGE" ? languages.c_str() : nullptr;
  });
}

UiLanguage UiLanguageOfCode(const std::string& code) {
  return code == "ja" ? UiLanguage::kJapanese : UiLanguage::kEnglish;
}

bool TakeLanguageOption(int& argc, char** argv, std::string& error) {
  // Kept arguments slide down over the taken ones, starting after the program name. For {prog,
  // --lang, ja, file} only "file" is kept, as argv[1], and argc becomes 2.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view code;
    if (arg == "--lang") {
      if (i + 1 >= argc) {
        // The message itself follows an earlier valid --lang on the same command line, else the
        // locale.
        error = ChosenText("--lang には言語を指定してください: ja または en",
                           "--lang needs a language: ja or en");
        return false;
      }
      code = argv[++i];
    } else if (arg.starts_with("--lang=")) {
      code = arg.substr(std::strlen("--lang="));
    } else {
      argv[kept++] = argv[i];
      continue;
    }
    // The code is not lower-cased or cut as a locale is, so "JA", "ja_JP" and the empty code of
    // "--lang=" are refused.
    if (!IsLanguageCode(code)) {
      const std::string quoted = "\"" + std::string(code) + "\"";
      error = ChosenText("--lang: " + quoted + " は言語ではありません（ja または en）",
                         "--lang: " + quoted + " is not a language (ja or en)");
      return false;
    }
    // When the option is repeated, the last one wins.
    LanguageOverride() = code;
  }
  argc = kept;
  argv[argc] = nullptr;
  return true;
}

void SetLanguageOverride(const std::string& code) { LanguageOverride() = code; }

bool LanguageChosenOnCommandLine() { return !LanguageOverride().empty(); }

std::string ChosenLanguageCode() {
  if (!LanguageOverride().empty()) return LanguageOverride();
  return LocaleLanguageCode([](const char* name) { return std::getenv(name); });
}

UiLanguage ChosenUiLanguage() { return UiLanguageOfCode(ChosenLanguageCode()); }

std::string ChosenText(std::string_view japanese, std::string_view english) {
  return std::string(ChosenUiLanguage() == UiLanguage::kJapanese ? japanese : english);
}

}  // namespace dusk
