#pragma once
// What the game's modal dialogs and boxes know of the game window: which native window they
// belong to, how to notice a request to quit while they are open, and what to do once they are
// gone. Without a window manager nobody hands the keyboard back to the game when a dialog
// closes, and a dialog's own event loop never sees the game's quit request (SIGTERM at logout).

#include <functional>

namespace dusk {

struct ModalOwner {
  unsigned long x11Window = 0;         // the game window's X11 id; 0 when there is none
  int x = 0, y = 0, width = 0, height = 0;  // where it is on the screen; width 0: unknown
  std::function<bool()> quitRequested;  // polled while the dialog is open; true closes it
  std::function<void()> afterClose;     // e.g. take the keyboard focus back
};

}  // namespace dusk
