#include "platform/web/web_window.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>

#include "platform/web/dom_key_codes.h"
#include "platform/web/page_bridge.h"

namespace dusk {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr int kScanPrintScreen = 70;
// Wheel movement per notch as browsers report it: pixels, lines, pages.
constexpr double kPixelsPerNotch = 100.0;
constexpr double kLinesPerNotch = 3.0;

EM_BOOL KeyEvent(int type, const EmscriptenKeyboardEvent* event, void* self) {
  const int code = HidCodeOfDomCode(event->code);
  if (code <= 0) return EM_FALSE;
  // While a message or the file picker is up, its own keys answer it.
  if (page::MessageOpen()) return EM_FALSE;
  static_cast<WebWindow*>(self)->OnKey(code, type == EMSCRIPTEN_EVENT_KEYDOWN, event->repeat);
  // The page keeps the browser's own keys (reload, the browser's full screen, developer tools).
  const bool browserKey = code == 62 /* F5 */ || code == 68 /* F11 */ ||
                          ((event->ctrlKey || event->metaKey) && code != 224 && code != 228);
  return browserKey ? EM_FALSE : EM_TRUE;
}

EM_BOOL MouseEvent(int type, const EmscriptenMouseEvent* event, void* self) {
  auto* window = static_cast<WebWindow*>(self);
  double width = 0, height = 0;
  page::CanvasCssSize(width, height);
  const double x = event->targetX, y = event->targetY;
  const bool inside = x >= 0 && y >= 0 && x < width && y < height;
  window->OnMouse(x, y, event->button, type == EMSCRIPTEN_EVENT_MOUSEDOWN,
                  type == EMSCRIPTEN_EVENT_MOUSEMOVE, type != EMSCRIPTEN_EVENT_MOUSELEAVE && inside);
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL WheelEvent(int, const EmscriptenWheelEvent* event, void* self) {
  static_cast<WebWindow*>(self)->OnWheel(event->deltaY, event->deltaMode);
  return EM_TRUE;
}

// The canvas's context menu would cover the game on every right click.
EM_JS(void, SuppressContextMenu, (), {
  Module.canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
});

}  // namespace

WebWindow::WebWindow() {
  const char* target = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(target, this, EM_TRUE, KeyEvent);
  emscripten_set_keyup_callback(target, this, EM_TRUE, KeyEvent);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, MouseEvent);
  emscripten_set_mouseup_callback(target, this, EM_TRUE, MouseEvent);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, MouseEvent);
  emscripten_set_mouseleave_callback(kCanvas, this, EM_TRUE, MouseEvent);
  emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, WheelEvent);
  SuppressContextMenu();
}

WebWindow::~WebWindow() {
  Close();
  emscripten_html5_remove_all_event_listeners();
}

PixelSize WebWindow::DesktopSize() {
  int width = 0, height = 0;
  emscripten_get_screen_size(&width, &height);
  if (width <= 0 || height <= 0) return {1024, 768};
  return {width, height};
}

bool WebWindow::Open(const std::string& title, PixelSize client, bool) {
  // The page starts in its window: the browser allows full screen only at the player's
  // request (Alt+Enter).
  page::SetTitle(title);
  page::SetCanvasSize(client.width, client.height);
  canvasWidth_ = client.width;
  canvasHeight_ = client.height;
  open_ = true;
  return true;
}

void WebWindow::Close() {
  DeleteContext();
  open_ = false;
  pictureArea_.reset();
}

void WebWindow::SetFullScreen(bool fullScreen, PixelSize client) {
  if (!fullScreen && (client.width != canvasWidth_ || client.height != canvasHeight_)) {
    page::SetCanvasSize(client.width, client.height);
    canvasWidth_ = client.width;
    canvasHeight_ = client.height;
  }
  fullScreenWanted_ = fullScreen;
  page::SetFullScreen(fullScreen);
}

bool WebWindow::TakeOutsideFullScreenChange(bool& fullScreen) {
  bool refused = false;
  const bool shown = page::FullScreenShown(refused);
  const bool changed = shown != fullScreenShown_;
  fullScreenShown_ = shown;
  // What the game asked for arrives a few frames after the asking; any other change (Escape,
  // the page's button) and a refused request are the browser's or the player's own.
  if (!refused && (!changed || shown == fullScreenWanted_)) return false;
  fullScreenWanted_ = shown;
  fullScreen = shown;
  return true;
}

void WebWindow::PumpEvents() {
  // No yield here: the frame gate pumps between drawing a frame and presenting it, and the
  // browser shows the canvas whenever it gets the thread. The events gathered in the yields of
  // the last present and the pacer's wait are taken now.
  // Focus is asked for, not followed by events: a page opened without focus gets no blur.
  active_ = page::PageActive();
  tapped_ = tappedPending_;
  tappedPending_ = {};
  tappedButtons_ = tappedButtonsPending_;
  tappedButtonsPending_ = 0;
  if (screenshotPending_ && onScreenshot) onScreenshot();
  screenshotPending_ = false;
  const std::string storageError = page::TakeStorageError();
  if (!storageError.empty())
    ShowMessage(MessageIcon::kError, "Duskrift",
                "The browser could not keep the game's files (common.dat, replays): " +
                    storageError + "\nWhat was saved since the page was opened is lost when it "
                    "is closed.");
  if (onPump) onPump();
}

void WebWindow::ShowCursor(bool shown) { page::ShowCursor(shown); }

void WebWindow::ShowMessage(MessageIcon icon, const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  page::OpenMessage(static_cast<int>(icon), caption, text);
  while (page::MessageOpen()) page::Yield(20);
  // Keys that went down for the box are not the game's.
  held_ = {};
  tappedPending_ = {};
}

bool WebWindow::CreateContext() {
  DeleteContext();
  if (!open_) return false;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  // The game draws opaque pictures in two dimensions: no alpha shown through to the page,
  // no depth, no stencil, no smoothing of edges; the same pixels as the desktop.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  // Kept only where the last picture is to be read back after it was shown.
  attributes.preserveDrawingBuffer = page::KeepsLastPicture() ? EM_TRUE : EM_FALSE;
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) {
    std::fprintf(stderr, "WebGL: the canvas gives no context (%d)\n", static_cast<int>(context));
    return false;
  }
  emscripten_webgl_make_context_current(context);
  context_ = static_cast<int>(context);
  return true;
}

void WebWindow::DeleteContext() {
  if (context_ > 0) {
    page::StoreLastPicture();
    emscripten_webgl_destroy_context(context_);
  }
  context_ = 0;
}

void* WebWindow::FunctionAddress(const char* name) { return emscripten_webgl_get_proc_address(name); }

// The browser shows the canvas when the game hands it the main thread.
void WebWindow::Swap() {
  page::NoteFrameShown();
  page::YieldOncePerFrame();
}

void WebWindow::OutputSize(int& drawableWidth, int& drawableHeight, int& windowWidth,
                           int& windowHeight) {
  // The page scales the canvas (its aspect kept); the drawing fills the canvas's own pixels.
  drawableWidth = windowWidth = canvasWidth_;
  drawableHeight = windowHeight = canvasHeight_;
}

void WebWindow::OnKey(int code, bool down, bool repeat) {
  if (code <= 0 || code >= kScanCodeCount) return;
  held_[code] = down;
  if (!down) return;
  tappedPending_[code] = true;
  if (code == kScanPrintScreen && !repeat) screenshotPending_ = true;
}

void WebWindow::ToCanvasPixels(double cssX, double cssY, double& x, double& y) const {
  double width = 0, height = 0;
  page::CanvasCssSize(width, height);
  x = width > 0 ? cssX * canvasWidth_ / width : cssX;
  y = height > 0 ? cssY * canvasHeight_ / height : cssY;
}

void WebWindow::OnMouse(double cssX, double cssY, int button, bool down, bool move, bool inside) {
  ToCanvasPixels(cssX, cssY, pointerX_, pointerY_);
  pointerInside_ = inside;
  if (move) return;
  // The browser numbers left 0, middle 1, right 2, back 3, forward 4; the game left 0,
  // right 1, middle 2, then the side buttons.
  static constexpr int kGameButton[] = {0, 2, 1, 3, 4};
  if (button < 0 || button > 4) return;
  const std::uint32_t mask = 1u << kGameButton[button];
  if (down) {
    buttons_ |= mask;
    tappedButtonsPending_ |= mask;
  } else {
    buttons_ &= ~mask;
  }
}

void WebWindow::OnWheel(double deltaY, int mode) {
  // The browser's + is towards the user, the game's away from the user.
  const double perUnit = mode == DOM_DELTA_LINE   ? kPixelsPerNotch / kLinesPerNotch
                         : mode == DOM_DELTA_PAGE ? kPixelsPerNotch
                                                  : 1.0;
  wheelSteps_ -= deltaY * perUnit;
}

int WebWindow::TakeWheel() {
  const int notches = static_cast<int>(std::trunc(wheelSteps_ / kPixelsPerNotch));
  wheelSteps_ -= notches * kPixelsPerNotch;
  return notches;
}

void WebWindow::PlacePointer(double x, double y) {
  pointerX_ = x;
  pointerY_ = y;
}

}  // namespace dusk
