#pragma once
// The working folder a program of the game runs in: data/, bgm/, maps/, replay/ and
// "common.dat". Run from where it was built, a program keeps the current folder, as it always
// has. Installed (the program in <prefix>/games beside <prefix>/share/games/duskrift, wherever
// the prefix is, an unpacked package included), every user gets a folder of their own,
// $XDG_DATA_HOME/duskrift (~/.local/share/duskrift by default), whose data/, bgm/ and maps/
// hold links to the installed files beside the user's own (installed_links.h).

#include <filesystem>
#include <string>

namespace dusk {

// The installed share folder seen from the program's folder, e.g. "../share/games/duskrift".
inline constexpr char kInstalledShareFromBin[] = DUSK_INSTALLED_SHARE_FROM_BIN;

// $XDG_DATA_HOME/duskrift, or ~/.local/share/duskrift when it is unset or not absolute; empty
// when neither that nor HOME is set.
std::filesystem::path UserWorkingFolder();

using FolderErrorReport = void (*)(const std::string& message);
void ReportToStandardError(const std::string& message);

// For main(): an installed program prepares its user's working folder and enters it; one run
// from the build keeps the current folder. False (after reporting why) when the folder cannot
// be made or entered.
bool EnterWorkingFolder(FolderErrorReport report = ReportToStandardError);

}  // namespace dusk
