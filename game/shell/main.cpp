// duskrift: the game, run in its working folder on the SDL backend; or, with --timedemo, a
// replay played as fast as the machine draws it.

#include <cstdio>
#include <string>
#include <string_view>

#include "game/shell/startup.h"
#include "game/shell/timedemo.h"
#include "platform/headless/headless_platform.h"
#include "platform/message_box.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/working_folder.h"

namespace {

constexpr char kUsage[] =
    "usage: duskrift [--timedemo FILE.rpf [--headless]]\n"
    "Without options the game starts. --timedemo plays a replay through the mission with every\n"
    "frame drawn and no waits, then prints one JSON line; --headless runs it without a window\n"
    "or sound.\n";

struct CommandLine {
  std::string timedemoPath;
  bool headless = false;
};

bool ParseCommandLine(int argc, char** argv, CommandLine& line) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--timedemo" && i + 1 < argc) {
      line.timedemoPath = argv[++i];
    } else if (arg == "--headless") {
      line.headless = true;
    } else {
      return false;
    }
  }
  return !(line.headless && line.timedemoPath.empty());
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  if (!ParseCommandLine(argc, argv, line)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!dusk::EnterWorkingFolder(dusk::ReportInMessageBox)) return 1;
  if (!line.timedemoPath.empty() && line.headless) {
    dusk::HeadlessPlatform platform;
    return dusk::RunTimedemo(platform.services(), line.timedemoPath, dusk::kRecordsFileName,
                             stdout);
  }
  dusk::SdlPlatform platform;
  if (!platform.ok()) return 1;
  if (!line.timedemoPath.empty())
    return dusk::RunTimedemo(platform.services(), line.timedemoPath, dusk::kRecordsFileName,
                             stdout);
  return dusk::RunGame(platform.services());
}
