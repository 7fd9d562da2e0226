#pragma once
// The game's file dialogs on Qt Widgets. The Qt application is made on first use, so a game
// that never opens a dialog never starts Qt.

#include <functional>

#include "platform/file_dialogs.h"
#include "platform/modal_owner.h"

namespace dusk {

class QtFileDialogs : public FileDialogs {
 public:
  std::string Run(const FileDialogRequest& request) override;
  // The game window the dialogs belong to, asked each time one opens (the window may have been
  // made again since); none when unset.
  std::function<ModalOwner()> owner;
};

}  // namespace dusk
