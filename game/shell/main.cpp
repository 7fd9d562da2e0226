// duskrift: the game, run in its working folder on the SDL backend; or, with --timedemo, a
// replay played as fast as the machine draws it.

#include <cstdio>
#include <string>
#include <string_view>

#include "game/shell/startup.h"
#include "game/shell/timedemo.h"
#include "platform/headless/headless_platform.h"
#include "platform/message_box.h"
#include "platform/program_start.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/ui_language.h"
#include "platform/working_folder.h"
#include "shared/cli/standard_options.h"

namespace {

// The English usage text comes first, then the Japanese one; a changed option has to be updated in
// both.
constexpr dusk::ProgramUsage kProgram = {
    "duskrift",
    "usage: duskrift [--lang ja|en] [--timedemo FILE.rpf [--headless]] | --help | --version\n"
    "Without options the game starts. --timedemo plays a replay through the mission with every\n"
    "frame drawn and no waits, then prints one JSON line; --headless runs it without a window\n"
    "or sound. --lang sets the menu language (else the stored one; a first start takes the\n"
    "system locale's).\n",
    "使い方: duskrift [--lang ja|en] [--timedemo FILE.rpf [--headless]] | --help | --version\n"
    "オプションなしでゲームが起動します。--timedemo はリプレイを待ちなしで全フレーム描きながら\n"
    "ミッションで再生し、JSON を一行出力します。--headless はそれをウィンドウも音もなしで実行\n"
    "します。--lang はメニューの言語を決めます（なければ保存された言語、初回起動ではシステムの\n"
    "ロケールの言語）。\n"};

// What ParseCommandLine found. An empty timedemoPath means a normal game start, and `headless` is
// accepted only together with a path.
struct CommandLine {
  std::string timedemoPath;
  bool headless = false;
};

// Empty when the command line is good, else what is wrong with it.
std::string ParseCommandLine(int argc, char** argv, CommandLine& line) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--timedemo") {
      if (i + 1 >= argc)
        return dusk::ChosenText("--timedemo にはリプレイファイルを指定してください",
                                "--timedemo wants a replay file");
      // Steps over the file name so the loop does not read it as an option: in "--timedemo a.rpf
      // --headless" the next argument looked at is --headless. If the option is repeated, the last
      // file wins.
      line.timedemoPath = argv[++i];
    } else if (arg == "--headless") {
      line.headless = true;
    } else {
      return dusk::UnknownArgument(arg, dusk::ChosenUiLanguage());
    }
  }
  // Checked after the loop, so --headless may stand before or after --timedemo.
  if (line.headless && line.timedemoPath.empty())
    return dusk::ChosenText("--headless は --timedemo と共に指定してください",
                            "--headless needs --timedemo");
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // Has to run before ParseCommandLine, which knows neither --lang, --help nor --version and would
  // reject them. A value returned here is the program's exit code.
  if (const auto answered = dusk::TakeStartOptions(argc, argv, kProgram)) return *answered;
  const dusk::UiLanguage language = dusk::ChosenUiLanguage();
  CommandLine line;
  if (const std::string problem = ParseCommandLine(argc, argv, line); !problem.empty())
    return dusk::RejectCommandLine(kProgram, problem, language);
  if (!dusk::EnterWorkingFolder(dusk::ReportInMessageBox)) return 1;
  if (!line.timedemoPath.empty() && line.headless) {
    // Lives until RunTimedemo returns, as the run uses its services. Returning from this block
    // means the SDL platform below is never constructed.
    dusk::HeadlessPlatform platform;
    return dusk::RunTimedemo(platform.services(), line.timedemoPath, dusk::kRecordsFileName,
                             stdout);
  }
  dusk::SdlPlatform platform;
  if (!platform.ok()) return 1;
  if (!line.timedemoPath.empty())
    return dusk::RunTimedemo(platform.services(), line.timedemoPath, dusk::kRecordsFileName,
                             stdout);
  dusk::GameRunOptions options;
  options.systemLanguage = dusk::ChosenUiLanguage();
  // Set only for a language given on the command line, so RunGame can tell an explicit choice,
  // which sets the menu language, from the system's, which serves a first start.
  if (dusk::LanguageChosenOnCommandLine()) options.chosenLanguage = options.systemLanguage;
  return dusk::RunGame(platform.services(), options);
}
