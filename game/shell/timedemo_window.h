#pragma once
// The window a timedemo runs in: the real one, except that it never waits and never asks. It
// counts as focused whatever the desktop does (a benchmark that pauses while another window has
// the focus measures the pause), and its messages go to standard error instead of a modal box
// that would stop the run until someone answers it.

#include <cstdio>

#include "platform/window.h"

namespace dusk {

class TimedemoWindow final : public Window {
 public:
  explicit TimedemoWindow(Window& window) : window_(window) {}
  PixelSize DesktopSize() override { return window_.DesktopSize(); }
  bool Open(const std::string& title, PixelSize client, bool fullScreen) override {
    return window_.Open(title, client, fullScreen);
  }
  void Close() override { window_.Close(); }
  void SetFullScreen(bool fullScreen, PixelSize client) override {
    window_.SetFullScreen(fullScreen, client);
  }
  void PumpEvents() override { window_.PumpEvents(); }
  int TakeCloseRequests() override { return window_.TakeCloseRequests(); }
  bool IsActive() override { return true; }
  void ShowCursor(bool shown) override { window_.ShowCursor(shown); }
  void ShowMessage(MessageIcon, const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }

 private:
  Window& window_;
};

}  // namespace dusk
