#include "platform/installed_links.h"

#include <cerrno>
#include <set>
#include <system_error>
#include <vector>

#include "shared/files/file_block.h"
#include "shared/files/regular_file.h"

namespace dusk {
namespace fs = std::filesystem;
namespace {

using Installations = std::set<fs::path>;

constexpr std::size_t kMaxInstallationsBytes = 1 << 20;

Installations ReadInstallations(const fs::path& file) {
  Installations installations;
  std::vector<std::uint8_t> bytes;
  if (!ReadRegularFile(file, kMaxInstallationsBytes, bytes, nullptr)) return installations;
  std::string line;
  for (std::uint8_t byte : bytes) {
    if (byte != '\n') {
      line += static_cast<char>(byte);
      continue;
    }
    if (fs::path(line).is_absolute()) installations.insert(line);
    line.clear();
  }
  return installations;
}

std::string InstallationsText(const Installations& installations) {
  std::string text;
  for (const fs::path& share : installations) {
    const std::string line = share.string();
    if (line.find('\n') == std::string::npos) text += line + "\n";
  }
  return text;
}

// The installation a link in `sub` was made for: the one whose file of the link's own name it
// leads to. Empty for a link of the user's own.
fs::path InstallationOf(const fs::path& link, const char* sub, const Installations& known) {
  std::error_code ec;
  const fs::path target = fs::read_symlink(link, ec);
  if (ec) return {};
  for (const fs::path& share : known) {
    if (target == share / sub / link.filename()) return share;
  }
  return {};
}

// Removes the links of ours in `own` that the current installation `share` does not stand
// behind. An installation whose link could not be removed is added to `still`.
void RemoveStaleLinks(const fs::path& own, const char* sub, const fs::path& share,
                      const Installations& known, Installations& still) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(own, ec)) {
    std::error_code entryError;
    if (!entry.is_symlink(entryError)) continue;
    const fs::path made = InstallationOf(entry.path(), sub, known);
    if (made.empty()) continue;
    // exists() follows the link: false when the installed file is gone.
    if (made == share && fs::exists(entry.path(), entryError)) continue;
    if (!fs::remove(entry.path(), entryError)) still.insert(made);
  }
}

bool LinkInstalledFiles(const fs::path& installed, const fs::path& own, std::string& error) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(installed, ec)) {
    const fs::path link = own / entry.path().filename();
    std::error_code linkError;
    // Anything already there, a link or a file of the user's own, is left as it is.
    if (fs::symlink_status(link, linkError).type() != fs::file_type::not_found) continue;
    fs::create_symlink(entry.path(), link, linkError);
    // Another program of the game starting at the same moment may have made it first.
    if (linkError && linkError != std::errc::file_exists) {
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

bool RefreshInstalledLinks(const fs::path& folder, const fs::path& share, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = folder.string() + ": " + ec.message();
    return false;
  }
  const fs::path record = folder / kInstallationsFileName;
  const Installations recorded = ReadInstallations(record);
  Installations known = recorded;
  known.insert(share);
  Installations still{share};
  for (const char* sub : kLinkedFolders) {
    const fs::path own = folder / sub;
    const fs::path installed = share / sub;
    RemoveStaleLinks(own, sub, share, known, still);
    if (!fs::is_directory(installed, ec)) continue;
    fs::create_directories(own, ec);
    if (ec) {
      error = own.string() + ": " + ec.message();
      return false;
    }
    if (!LinkInstalledFiles(installed, own, error)) return false;
  }
  // Written only when it changes; a record that cannot be written costs only the clean-up of
  // a later reinstall, so it is no reason to stop the program.
  if (still != recorded) {
    const std::string text = InstallationsText(still);
    WriteFileReplacing(record, text.data(), text.size());
  }
  return true;
}

}  // namespace dusk
