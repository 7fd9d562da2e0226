/*
 * Settles which folder the process runs in. When an installed share folder is found relative to
 * the executable, the process moves to a folder of the user's own; otherwise the current folder
 * stays. The links are refreshed before that folder is entered, and a failure in either step
 * reaches the report callback as one message.
 */
#include "platform/working_folder.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/installed_links.h"
#include "platform/ui_language.h"

namespace dusk {
namespace fs = std::filesystem;
namespace {

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : program.parent_path();
}

// The installed share folder beside this program, or empty when the program was not installed.
fs::path InstalledShareFolder() {
  const fs::path bin = ProgramFolder();
  if (bin.empty()) return {};
  std::error_code ec;
  // weakly_canonical accepts a path that does not exist, so a missing share folder shows up in the
  // test for data/ below, not as an error here.
  const fs::path share = fs::weakly_canonical(bin / kInstalledShareFromBin, ec);
  if (ec || !fs::is_directory(share / "data", ec)) return {};
  return share;
}

}  // namespace

fs::path UserWorkingFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored; an empty one is not absolute either, so both fall through
  // to HOME.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "duskrift";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/duskrift";
  return {};
}

void ReportToStandardError(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
}

bool EnterWorkingFolder(FolderErrorReport report) {
  const fs::path share = InstalledShareFolder();
  if (share.empty()) return true;  // run from the build: the current folder, as always
  const fs::path folder = UserWorkingFolder();
  std::string error;
  if (folder.empty()) {
    error = ChosenText("XDG_DATA_HOME も HOME も設定されていません",
                       "neither XDG_DATA_HOME nor HOME is set");
  } else if (RefreshInstalledLinks(folder, share, error)) {
    std::error_code ec;
    fs::current_path(folder, ec);
    if (!ec) return true;
    error = folder.string() + ": " + ec.message();
  }
  report(ChosenText("Duskrift の作業フォルダーを用意できません: ",
                    "The Duskrift working folder cannot be prepared: ") +
         error);
  return false;
}

}  // namespace dusk
