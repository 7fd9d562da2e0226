#include "platform/working_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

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
  const fs::path share = fs::weakly_canonical(bin / kInstalledShareFromBin, ec);
  if (ec || !fs::is_directory(share / "data", ec)) return {};
  return share;
}

bool PointsInto(const fs::path& link, const fs::path& folder) {
  std::error_code ec;
  const fs::path target = fs::read_symlink(link, ec);
  return !ec && target.parent_path() == folder;
}

bool LinkFolder(const fs::path& installed, const fs::path& own, std::string& error) {
  std::error_code ec;
  fs::create_directories(own, ec);
  if (ec) {
    error = own.string() + ": " + ec.message();
    return false;
  }
  // Links left from an earlier installation whose file is gone.
  for (const fs::directory_entry& entry : fs::directory_iterator(own, ec)) {
    std::error_code entryError;
    if (entry.is_symlink(entryError) && PointsInto(entry.path(), installed) &&
        !fs::exists(entry.path(), entryError))
      fs::remove(entry.path(), entryError);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(installed, ec)) {
    const fs::path link = own / entry.path().filename();
    std::error_code linkError;
    // Anything already there, a link or a file of the user's own, is left as it is.
    if (fs::symlink_status(link, linkError).type() != fs::file_type::not_found) continue;
    fs::create_symlink(entry.path(), link, linkError);
    if (linkError) {
      error = link.string() + ": " + linkError.message();
      return false;
    }
  }
  if (ec) {
    error = installed.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

fs::path UserWorkingFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "duskrift";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/duskrift";
  return {};
}

bool PrepareWorkingFolder(const fs::path& folder, const fs::path& share, std::string& error) {
  for (const char* name : kLinkedFolders) {
    std::error_code ec;
    if (!fs::is_directory(share / name, ec)) continue;
    if (!LinkFolder(share / name, folder / name, error)) return false;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) error = folder.string() + ": " + ec.message();
  return !ec;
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
    error = "neither XDG_DATA_HOME nor HOME is set";
  } else if (PrepareWorkingFolder(folder, share, error)) {
    std::error_code ec;
    fs::current_path(folder, ec);
    if (!ec) return true;
    error = folder.string() + ": " + ec.message();
  }
  report("The Duskrift working folder cannot be prepared: " + error);
  return false;
}

}  // namespace dusk
