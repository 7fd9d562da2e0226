#pragma once
// The game's file dialogs in the browser. Open: the browser's file picker; the chosen file is
// copied into the working folder's picked/ and that copy is the answer. Save: the answer is a
// path in downloads/; once the game has written the file there, the next pump offers it as a
// download and removes it.

#include <string>

#include "platform/file_dialogs.h"

namespace dusk {

class WebFileDialogs final : public FileDialogs {
 public:
  // `folder`: the working folder (absolute).
  explicit WebFileDialogs(std::string folder) : folder_(std::move(folder)) {}
  std::string Run(const FileDialogRequest& request) override;
  // Offers a file written since the save dialog answered; gives up after a few pumps when the
  // game wrote nothing (it reports its own failure).
  void Pump();

 private:
  std::string folder_;
  std::string pendingPath_, pendingName_;
  int pendingPumps_ = 0;
};

}  // namespace dusk
