// Which language a program picks from the locale's environment variables and from --lang, and
// the browser page from its preferred languages.
#include "platform/ui_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace dusk {
namespace {

// Only the variables a row names count as set. A missing name and an empty value are different
// inputs, though both are expected to be passed over.
struct LocaleCase {
  std::map<std::string, std::string> environment;
  const char* expected;
};

class LocaleChoice : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleChoice, PicksTheFirstSetVariable) {
  const auto& env = GetParam().environment;
  // Stands in for getenv, so these rows never touch the process environment: null for a name the
  // row lacks, otherwise a pointer into the row's own string, which outlives the call.
  auto lookup = [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  // With LANGUAGE "en:ja" and LANG "ja_JP.UTF-8" the answer is "en": LANGUAGE outranks LANG and
  // its first entry decides. LC_ALL "C" also ends the search, so a Japanese LANG behind it is not
  // reached.
  EXPECT_EQ(LocaleLanguageCode(lookup), GetParam().expected);
  // A browser's list of preferred languages (the page's first start) is read as LANGUAGE is:
  // the rows that set LANGUAGE alone hold for it too.
  if (env.size() == 1 && env.contains("LANGUAGE")) {
    EXPECT_EQ(BrowserLanguageCode(env.at("LANGUAGE")), GetParam().expected);
  }
}

// The code is not limited to languages the interface has: "de", "zh" and "jav" come back as they
// are. An empty first entry, as in ":ja", gives "en" and does not fall through to "ja".
INSTANTIATE_TEST_SUITE_P(
    Environments, LocaleChoice,
    testing::Values(LocaleCase{{}, "en"}, LocaleCase{{{"LANG", "C"}}, "en"},
                    LocaleCase{{{"LANG", "POSIX"}}, "en"},
                    LocaleCase{{{"LANG", "C.UTF-8"}}, "en"},
                    LocaleCase{{{"LANG", "en_GB.UTF-8"}}, "en"},
                    LocaleCase{{{"LANG", "ja_JP.UTF-8"}}, "ja"},
                    LocaleCase{{{"LANG", "ja_JP.eucJP@x"}}, "ja"},
                    LocaleCase{{{"LANGUAGE", "ja:en"}, {"LANG", "en_US.UTF-8"}}, "ja"},
                    LocaleCase{{{"LANGUAGE", "en:ja"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
                    // An empty variable counts as unset.
                    LocaleCase{{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, "ja"},
                    LocaleCase{{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ja"},
                    LocaleCase{{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "de"},
                    LocaleCase{{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
                    LocaleCase{{{"LANG", "JA_JP"}}, "ja"},
                    LocaleCase{{{"LANG", "1234"}}, "en"},
                    // Browser forms (navigator.languages joined with ':').
                    LocaleCase{{{"LANGUAGE", "ja"}}, "ja"},
                    LocaleCase{{{"LANGUAGE", "ja-JP:en-US:en"}}, "ja"},
                    LocaleCase{{{"LANGUAGE", "en-US:ja"}}, "en"},
                    LocaleCase{{{"LANGUAGE", "JA-jp"}}, "ja"},
                    LocaleCase{{{"LANGUAGE", "zh-Hant-TW:ja"}}, "zh"},
                    LocaleCase{{{"LANGUAGE", ":ja"}}, "en"},
                    LocaleCase{{{"LANGUAGE", "jav"}}, "jav"},
                    LocaleCase{{{"LANGUAGE", ""}}, "en"}));

// The option is taken out of the arguments wherever it stands, and it wins over the locale.
TEST(LanguageOption, IsTakenOutOfTheArgumentsAndWins) {
  setenv("LANG", "ja_JP.UTF-8", 1);
  // These three outrank LANG, so they are cleared to let LANG decide whatever the shell running
  // the test has set.
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // This check must precede the loop, because a language taken from --lang stays chosen after the
  // call that took it.
  EXPECT_EQ(ChosenUiLanguage(), UiLanguage::kJapanese);

  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> left;
    UiLanguage chosen;
  };
  // "--lang en" removes two arguments, "--lang=ja" one. "de" is accepted as a well-formed code but
  // shows English, even with a Japanese LANG.
  const Case cases[] = {
      {{"prog", "--lang", "en"}, {"prog"}, UiLanguage::kEnglish},
      {{"prog", "--timedemo", "x.rpf", "--lang=ja"}, {"prog", "--timedemo", "x.rpf"},
       UiLanguage::kJapanese},
      {{"prog", "--lang", "de", "a"}, {"prog", "a"}, UiLanguage::kEnglish},
  };
  for (const Case& c : cases) {
    std::vector<std::string> storage = c.args;
    std::vector<char*> argv;
    // The loop goes by reference because argv points into the strings of storage; copies would be
    // gone after each pass.
    for (std::string& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(c.args.size());
    std::string error;
    ASSERT_TRUE(TakeLanguageOption(argc, argv.data(), error)) << error;
    ASSERT_EQ(argc, static_cast<int>(c.left.size()));
    for (int i = 0; i < argc; ++i) EXPECT_EQ(argv[i], c.left[i]);
    // The closing null moves down with the arguments: in the first case argc falls from 3 to 1 and
    // argv[1] must be null.
    EXPECT_EQ(argv[argc], nullptr);
    EXPECT_EQ(ChosenUiLanguage(), c.chosen) << c.args.back();
  }
}

TEST(LanguageOption, RefusesAMissingOrMalformedCode) {
  // In order: no value, a word too long for a code, an empty value, and another option that must
  // not be swallowed as the language.
  for (std::vector<std::string> args : {std::vector<std::string>{"prog", "--lang"},
                                        {"prog", "--lang", "japanese"},
                                        {"prog", "--lang="},
                                        {"prog", "--lang", "--help"}}) {
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    std::string error;
    EXPECT_FALSE(TakeLanguageOption(argc, argv.data(), error)) << args.back();
    EXPECT_NE(error.find("--lang"), std::string::npos);
  }
}

}  // namespace
}  // namespace dusk
