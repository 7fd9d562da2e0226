#pragma once
// The game window on SDL2. Its event pump feeds the input source (wheel, keys and buttons
// tapped between two samples) and tells the render device when the driver dropped its textures.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/modal_owner.h"
#include "platform/raw_input.h"
#include "platform/picture_area.h"
#include "platform/window.h"

struct SDL_Window;

namespace dusk {

// Keys and mouse buttons that went down during the last pump. The game samples the devices
// once a frame; a tap that goes down and up between two samples would otherwise never be seen.
struct InputTaps {
  std::array<bool, kScanCodeCount> keys{};  // by SDL scan code
  std::uint32_t mouseButtons = 0;            // SDL_BUTTON() masks
};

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
  // What the game's dialogs and boxes know of this window: its X11 id (they stay above it),
  // SDL's quit request (SIGTERM, SIGINT) that closes them, and the focus taken back once they
  // are gone.
  ModalOwner DialogOwner();
  // Raises the window and gives it the keyboard focus, as a window manager would when a dialog
  // of its own closes; without one the focus would stay on the root window.
  void TakeFocusBack();
  const InputTaps& taps() const { return taps_; }
  // Where the drawing device shows the back buffer; none while no device draws.
  const std::optional<PictureArea>& pictureArea() const { return pictureArea_; }
  void SetPictureArea(const PictureArea& area) { pictureArea_ = area; }
  void ClearPictureArea() { pictureArea_.reset(); }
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
  InputTaps taps_;
  std::optional<PictureArea> pictureArea_;
};

}  // namespace dusk
