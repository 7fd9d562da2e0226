#pragma once
// The game window in the browser: the page's canvas. Its event callbacks (keys, mouse, wheel)
// run while the game yields and keep the state that the pump then hands over; it is
// also the OpenGL device's surface, a WebGL 1 context on the canvas.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/gl/gl_surface.h"
#include "platform/raw_input.h"
#include "platform/window.h"

namespace dusk {

class WebWindow final : public Window, public GlSurface {
 public:
  WebWindow();
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  // Window
  PixelSize DesktopSize() override;
  bool Open(const std::string& title, PixelSize client, bool fullScreen) override;
  void Close() override;
  void SetFullScreen(bool fullScreen, PixelSize client) override;
  void PumpEvents() override;
  int TakeCloseRequests() override { return 0; }  // a page is closed by the browser alone
  bool IsActive() override { return active_; }
  bool TakeOutsideFullScreenChange(bool& fullScreen) override;
  void ShowCursor(bool shown) override;
  void ShowMessage(MessageIcon icon, const std::string& caption,
                   const std::string& text) override;

  // GlSurface
  bool CreateContext() override;
  void DeleteContext() override;
  GlDialect Dialect() const override { return GlDialect::kEs2; }
  void* FunctionAddress(const char* name) override;
  void Swap() override;
  void OutputSize(int& drawableWidth, int& drawableHeight, int& windowWidth,
                  int& windowHeight) override;
  void SetPictureArea(const PictureArea& area) override { pictureArea_ = area; }
  void ClearPictureArea() override { pictureArea_.reset(); }

  // What the input reads: keys held (by HID code) or tapped since the last pump, the pointer
  // in back-buffer pixels, the buttons, the wheel.
  bool KeyDown(int code) const { return held_[code] || tapped_[code]; }
  const std::optional<PictureArea>& pictureArea() const { return pictureArea_; }
  double pointerX() const { return pointerX_; }  // canvas pixels
  double pointerY() const { return pointerY_; }
  bool pointerInside() const { return pointerInside_; }
  bool ButtonDown(int button) const { return ((buttons_ | tappedButtons_) >> button) & 1u; }
  int TakeWheel();
  // The pointer moved by the game (the joypad steers it) until the mouse moves again.
  void PlacePointer(double x, double y);

  // Called from the pump when Print Screen went down.
  std::function<void()> onScreenshot;
  // Called at the end of every pump.
  std::function<void()> onPump;

  // The event callbacks' side (called by emscripten with the window as user data).
  void OnKey(int code, bool down, bool repeat);
  void OnMouse(double cssX, double cssY, int button, bool down, bool move, bool inside);
  void OnWheel(double deltaY, int mode);  // mode: the DOM's deltaMode

 private:
  void ToCanvasPixels(double cssX, double cssY, double& x, double& y) const;

  bool open_ = false;
  bool active_ = true;
  int context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
  int canvasWidth_ = 0, canvasHeight_ = 0;
  // Full screen as the game last asked for it, and as the page last showed it.
  bool fullScreenWanted_ = false;
  bool fullScreenShown_ = false;
  std::array<bool, kScanCodeCount> held_{};
  std::array<bool, kScanCodeCount> tapped_{};        // since the last pump
  std::array<bool, kScanCodeCount> tappedPending_{};  // gathered for the next pump
  bool screenshotPending_ = false;
  std::uint32_t buttons_ = 0, tappedButtons_ = 0, tappedButtonsPending_ = 0;
  double pointerX_ = 0, pointerY_ = 0;
  bool pointerInside_ = false;
  double wheelSteps_ = 0;
  std::optional<PictureArea> pictureArea_;
};

}  // namespace dusk
