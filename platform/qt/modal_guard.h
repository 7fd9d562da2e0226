#pragma once
// Ties one of the game's Qt dialogs or boxes to the game window for as long as it is open: the
// dialog is transient for the game window (window managers keep it above the game and give the
// focus back to the game when it closes) and shows centred over it, a quit request closes it as
// if cancelled, and the owner's after-close step runs when it is gone.

#include "platform/modal_owner.h"

class QDialog;
class QObject;
class QTimer;
class QWindow;

namespace dusk {

class ModalGuard {
 public:
  ModalGuard(QDialog& dialog, ModalOwner owner);
  ~ModalGuard();
  ModalGuard(const ModalGuard&) = delete;
  ModalGuard& operator=(const ModalGuard&) = delete;

  // Whether a quit request closed the dialog.
  bool closedByQuit() const { return closedByQuit_; }

 private:
  QDialog& dialog_;
  ModalOwner owner_;
  QWindow* gameWindow_ = nullptr;  // a foreign QWindow standing for the game window
  QObject* centring_ = nullptr;    // moves the dialog over the game window when it shows
  QTimer* quitPoll_ = nullptr;
  bool closedByQuit_ = false;
};

}  // namespace dusk
