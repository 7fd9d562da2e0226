#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/sdl_native_window.h"

namespace dusk {

SdlWindow::~SdlWindow() { Close(); }

PixelSize SdlWindow::DesktopSize() {
  SDL_DisplayMode mode;
  int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return {1024, 768};
  return {mode.w, mode.h};
}

bool SdlWindow::Open(const std::string& title, PixelSize client, bool fullScreen) {
  Close();
  // On a scaled desktop the drawing surface has the screen's own pixels, so the picture stays
  // sharp; the mouse is mapped through the picture area the drawing device publishes
  // (SdlInput), which accounts for the scale.
  // The game draws in two dimensions only: no depth or stencil buffer (a window with one
  // keeps Mesa's software rasteriser off its fast path for pictures).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  // Full screen keeps the desktop's own mode; the renderer letterboxes the chosen size.
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             client.width, client.height, flags);
  if (!window_) {
    std::fprintf(stderr, "SDL_CreateWindow(): %s\n", SDL_GetError());
    return false;
  }
  active_ = true;
  closeRequests_ = 0;
  return true;
}

void SdlWindow::Close() {
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  pictureArea_.reset();
}

void SdlWindow::SetFullScreen(bool fullScreen, PixelSize client) {
  if (!window_) return;
  if (fullScreen) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window_, 0);
  // Back to the same captioned, centred window the game opened with.
  SDL_SetWindowBordered(window_, SDL_TRUE);
  SDL_SetWindowSize(window_, client.width, client.height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlWindow::PumpEvents() {
  taps_ = InputTaps{};
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        ++closeRequests_;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) ++closeRequests_;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) active_ = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) active_ = false;
        break;
      case SDL_MOUSEWHEEL: {
        int notches = event.wheel.y;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches != 0 && onWheel) onWheel(notches);
        break;
      }
      case SDL_KEYDOWN: {
        const int code = event.key.keysym.scancode;
        if (code >= 0 && code < kScanCodeCount) taps_.keys[code] = true;
        if (event.key.keysym.scancode == SDL_SCANCODE_PRINTSCREEN && !event.key.repeat &&
            onScreenshot)
          onScreenshot();
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button >= 1 && event.button.button <= 32)
          taps_.mouseButtons |= SDL_BUTTON(event.button.button);
        break;
      case SDL_RENDER_DEVICE_RESET:
      case SDL_RENDER_TARGETS_RESET:
        if (onDeviceReset) onDeviceReset();
        break;
      default:
        break;
    }
  }
}

int SdlWindow::TakeCloseRequests() {
  int requests = closeRequests_;
  closeRequests_ = 0;
  return requests;
}

void SdlWindow::ShowCursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void SdlWindow::ShowMessage(MessageIcon icon, const std::string& caption,
                            const std::string& text) {
  // Without a screen (offscreen or dummy driver) the game has nobody to answer a box.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return;
  }
  // A full-screen window stays above every other window, the box included: the game steps
  // back into its window while the box is up.
  const bool fullScreen =
      window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (fullScreen) SDL_SetWindowFullscreen(window_, 0);
  if (!ShowMessageBox(icon, caption, text, DialogOwner())) {
    // No Qt display: SDL's own box (a Wayland session without Qt's Wayland plugin).
    const Uint32 flags = icon == MessageIcon::kError     ? SDL_MESSAGEBOX_ERROR
                         : icon == MessageIcon::kWarning ? SDL_MESSAGEBOX_WARNING
                                                         : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr);
  }
  if (fullScreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  TakeFocusBack();
}

ModalOwner SdlWindow::DialogOwner() {
  ModalOwner owner;
  owner.x11Window = X11WindowOf(window_);
  if (window_) {
    SDL_GetWindowPosition(window_, &owner.x, &owner.y);
    SDL_GetWindowSize(window_, &owner.width, &owner.height);
  }
  // SDL turns SIGTERM and SIGINT into a quit event, but only when its events are pumped; the
  // event stays queued for the game's own pump once the dialog is closed.
  owner.quitRequested = [] { return SDL_QuitRequested(); };
  owner.afterClose = [this] { TakeFocusBack(); };
  return owner;
}

void SdlWindow::TakeFocusBack() {
  if (!window_) return;
  SDL_RaiseWindow(window_);
  // Asks the X server directly: no window manager may be there to act on the raise request.
  SDL_SetWindowInputFocus(window_);
}

}  // namespace dusk
