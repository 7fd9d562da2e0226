/*
 * Answers the game's file dialogs with paths under the working folder. An open request yields
 * until the page's picker is finished, while a save request returns its path at once and remembers
 * it. Pump then watches for that file, so it has to keep being called after Run. One save is
 * pending at a time: a new one replaces it.
 */
#include "platform/web/web_file_dialogs.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/web/page_bridge.h"

namespace dusk {
namespace {

constexpr int kPickerChoosing = 1;
constexpr int kPickerChosen = 2;
// Pumps to wait for the game to write the file a save dialog named.
constexpr int kSavePumps = 120;

// The name a save should get: the proposed one, with the suffix.
std::string SaveName(const FileDialogRequest& request) {
  std::string name = request.initialName.empty() ? "duskrift" : request.initialName;
  name = std::filesystem::path(name).filename().string();
  const std::string dotSuffix = "." + request.suffix;
  if (!request.suffix.empty() &&
      (name.size() < dotSuffix.size() || name.compare(name.size() - dotSuffix.size(), dotSuffix.size(), dotSuffix) != 0))
    name += dotSuffix;
  return name;
}

}  // namespace

std::string WebFileDialogs::Run(const FileDialogRequest& request) {
  if (request.save) {
    std::error_code error;
    const std::string folder = folder_ + "/downloads";
    std::filesystem::create_directories(folder, error);
    pendingName_ = SaveName(request);
    pendingPath_ = folder + "/" + pendingName_;
    // A file left by an earlier save of this name would make the next Pump offer the old contents.
    std::filesystem::remove(pendingPath_, error);
    pendingPumps_ = 0;
    return pendingPath_;
  }
  page::OpenPicker(request.title, request.suffix, folder_ + "/picked");
  while (page::PickerState() == kPickerChoosing) page::Yield(20);
  if (page::PickerState() != kPickerChosen) return {};
  return page::PickedPath();
}

void WebFileDialogs::Pump() {
  if (pendingPath_.empty()) return;
  struct stat info{};
  if (::stat(pendingPath_.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    page::DownloadFile(pendingPath_, pendingName_);
    pendingPath_.clear();
    return;
  }
  // The 121st pump without a file ends the wait; a file written after that is not offered.
  if (++pendingPumps_ > kSavePumps) pendingPath_.clear();
}

}  // namespace dusk
