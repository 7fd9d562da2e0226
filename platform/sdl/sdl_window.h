#pragma once
// The game window on SDL2. Its event pump feeds the input source (wheel) and tells the
// render device when the driver dropped its textures.

#include <functional>

#include "platform/window.h"

struct SDL_Window;

namespace dusk {

class SdlWindow final : public Window {
 public:
  ~SdlWindow() override;
  PixelSize DesktopSize() override;
  bool Open(const std::string& title, PixelSize client, bool fullScreen) override;
  void Close() override;
  void SetFullScreen(bool fullScreen, PixelSize client) override;
  void PumpEvents() override;
  int TakeCloseRequests() override;
  bool IsActive() override { return active_; }
  void ShowCursor(bool shown) override;
  void ShowMessage(MessageIcon icon, const std::string& caption,
                   const std::string& text) override;

  SDL_Window* handle() const { return window_; }
  // Called from the pump for each wheel movement (notches, + away from the user).
  std::function<void(int)> onWheel;
  // Called from the pump when the renderer lost its textures.
  std::function<void()> onDeviceReset;
  // Called from the pump when the Print Screen key goes down.
  std::function<void()> onScreenshot;

 private:
  SDL_Window* window_ = nullptr;
  bool active_ = true;
  int closeRequests_ = 0;
};

}  // namespace dusk
