#pragma once
// The game's file dialogs on Qt Widgets. The Qt application is made on first use, so a game
// that never opens a dialog never starts Qt.

#include "platform/file_dialogs.h"

namespace dusk {

class QtFileDialogs : public FileDialogs {
 public:
  std::string Run(const FileDialogRequest& request) override;
};

}  // namespace dusk
