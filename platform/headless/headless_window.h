#pragma once
// A window that exists only in memory. Tests set the desktop size, switch the focus, push
// close requests and read the messages that would have been shown.

#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace dusk {

class HeadlessWindow final : public Window {
 public:
  PixelSize DesktopSize() override { return desktop; }
  bool Open(const std::string& title, PixelSize client, bool fullScreen) override;
  void Close() override { open = false; }
  void SetFullScreen(bool fullScreen, PixelSize client) override;
  void PumpEvents() override;
  int TakeCloseRequests() override;
  bool IsActive() override { return active; }
  void ShowCursor(bool shown) override { cursorShown = shown; }
  void ShowMessage(MessageIcon icon, const std::string& caption,
                   const std::string& text) override;

  PixelSize desktop{1920, 1080};
  bool failOpen = false;
  bool open = false;
  bool fullScreen = false;
  bool active = true;
  bool cursorShown = true;
  std::string title;
  PixelSize client;
  int pumpCount = 0;
  int closeRequests = 0;
  std::vector<std::string> errors;   // "caption: text" of the boxes with the error icon
  std::vector<std::string> notices;  // the same of every other box
  // Called on every pump, before close requests are counted (scripts act here).
  std::function<void(int pump)> onPump;
  // Set by the headless platform: lets its other devices follow the virtual clock.
  std::function<void()> advanceDevices;
};

}  // namespace dusk
