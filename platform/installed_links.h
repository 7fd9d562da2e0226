#pragma once
// The links from a user's working folder to the installed content. Each installed file of
// share/data, share/bgm and share/maps is linked under the same name in the working folder's
// data/, bgm/ and maps/. The installations this folder has been linked to are listed in its
// ".installations" file, so a later start knows which links it made: a link to
// <installation>/<subfolder>/<its own name> is one of them. Links of ours that lead elsewhere
// than the current installation (after a reinstall under another prefix, whether or not the
// old one still exists) or to an installed file that is gone are replaced or removed; the
// user's own files and links are never touched.

#include <filesystem>
#include <string>

namespace dusk {

inline constexpr const char* kLinkedFolders[] = {"data", "bgm", "maps"};
inline constexpr char kInstallationsFileName[] = ".installations";

// Brings `folder`'s links up to date with the installation in `share` (making `folder` and
// its subfolders as needed). False with `error` set when a folder or a link cannot be made.
bool RefreshInstalledLinks(const std::filesystem::path& folder, const std::filesystem::path& share,
                           std::string& error);

}  // namespace dusk
