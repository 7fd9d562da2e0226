#pragma once
// The game window and its event queue. Draining the queue updates the focus flag, counts
// close requests and feeds the input source (keys, mouse wheel); nothing is dispatched to
// the game directly.

#include <string>

#include "platform/message_box.h"
#include "shared/text/ui_language.h"

namespace dusk {

struct PixelSize {
  int width = 0;
  int height = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  // Size of the desktop the window opens on.
  virtual PixelSize DesktopSize() = 0;
  // Opens the window with a client area of `client` pixels, centred on the desktop, with a
  // caption; `fullScreen` shows it as desktop-size full screen instead.
  virtual bool Open(const std::string& title, PixelSize client, bool fullScreen) = 0;
  virtual void Close() = 0;
  // Switches between full screen and a centred captioned window of `client` pixels.
  virtual void SetFullScreen(bool fullScreen, PixelSize client) = 0;
  // Drains every waiting event.
  virtual void PumpEvents() = 0;
  // Number of close requests (close button, Alt+F4) since the last call.
  virtual int TakeCloseRequests() = 0;
  // True while the window has the input focus.
  virtual bool IsActive() = 0;
  // True once after full screen was switched on or off without the game asking for it (a
  // browser leaves it on Escape, or refuses it), with the state it is in now in `fullScreen`.
  // A desktop window only changes when the game asks.
  virtual bool TakeOutsideFullScreenChange(bool& fullScreen) {
    (void)fullScreen;
    return false;
  }
  virtual void ShowCursor(bool shown) = 0;
  // A modal message with an OK button (Return and Escape answer it); works before the window
  // exists and while it is full screen. Main thread only.
  virtual void ShowMessage(MessageIcon icon, const std::string& caption,
                           const std::string& text) = 0;
  void ShowError(const std::string& caption, const std::string& text) {
    ShowMessage(MessageIcon::kError, caption, text);
  }

  // The language of what the window reports by itself (where a screenshot went): the game's
  // message language, which the game tells it before each frame's events.
  void SetMessageLanguage(UiLanguage language) { messageLanguage_ = language; }
  UiLanguage messageLanguage() const { return messageLanguage_; }

 private:
  UiLanguage messageLanguage_ = UiLanguage::kJapanese;
};

}  // namespace dusk
