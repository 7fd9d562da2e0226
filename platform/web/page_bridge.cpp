/*
 * Carries calls from the game to the page's JavaScript and brings the answers back. Text going out
 * is decoded during the call; text coming back is a heap string that TakeString copies and frees.
 * Yield is where the browser gets its turn: it runs the main-loop tasks, then suspends the game.
 * Messages, storage and the file picker are therefore started by one call and polled by another,
 * with yields in between so that the page can make progress. Two flags here track whether the
 * current frame has yielded and whether it is half drawn.
 */
#include "platform/web/page_bridge.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/main_loop_tasks.h"

namespace dusk::page {
namespace {

// Set by Yield and cleared by YieldOncePerFrame, so a frame that already waited is not made to
// yield twice.
bool yieldedThisFrame = false;
bool frameOpen = false;  // drawn into since the last frame was shown

// A string made by JavaScript (UTF-8 on the heap), taken over and freed.
std::string TakeString(char* text) {
  // Null means no value and becomes an empty string, so callers cannot tell "?name=" from a
  // missing name.
  if (!text) return {};
  std::string taken(text);
  // Pairs with _malloc in the JavaScript below: a function whose result comes here must return a
  // fresh allocation or 0.
  std::free(text);
  return taken;
}

// clang-format off
// A turn of the browser's event loop without a timer's delay (a zero timeout waits at least
// 4 ms once nested): events, drawing and sound run, then the game goes on.
EM_ASYNC_JS(void, JsYieldNow, (), {
  await new Promise(function (resolve) {
    // One channel is made on first use and kept. Each call puts its own resolve in onmessage, so
    // only one such yield may be waiting at a time.
    var channel = Module.duskYieldChannel || (Module.duskYieldChannel = new MessageChannel());
    channel.port1.onmessage = function () { resolve(); };
    // The message arrives as a task of its own, which lets the browser handle other work before
    // the promise resolves.
    channel.port2.postMessage(0);
  });
});

// The size is counted in UTF-8 bytes plus one for the terminating zero, which lengthBytesUTF8
// leaves out: "é" needs 3.
EM_JS(char*, JsQueryValue, (const char* name), {
  var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
  if (value === null) return 0;
  var size = lengthBytesUTF8(value) + 1;
  var text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});

// With no preference list the single navigator.language is used, and failing that an empty string.
EM_JS(char*, JsBrowserLanguages, (), {
  var list = navigator.languages && navigator.languages.length ? Array.from(navigator.languages)
                                                               : [navigator.language || ""];
  var value = list.join(":");
  var size = lengthBytesUTF8(value) + 1;
  var text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});

EM_JS(void, JsCountFrame, (), { Module.duskFramesShown = (Module.duskFramesShown || 0) + 1; });

EM_JS(void, JsCountMidFrameYield, (), {
  Module.duskMidFrameYields = (Module.duskMidFrameYields || 0) + 1;
});

// A visible page can lack the focus, so both conditions are asked.
EM_JS(int, JsPageActive, (), { return document.hasFocus() && !document.hidden ? 1 : 0; });

EM_JS(void, JsSetTitle, (const char* title), { document.title = UTF8ToString(title); });

EM_JS(void, JsReport, (const char* line), {
  var text = UTF8ToString(line);
  console.log(text);
  if (Module.onReport) Module.onReport(text);
});

// Setting a canvas's width or height clears it, even when the value is unchanged, so the picture
// must be drawn again afterwards.
EM_JS(void, JsSetCanvasSize, (int width, int height), {
  Module.canvas.width = width;
  Module.canvas.height = height;
  if (Module.fitCanvas) Module.fitCanvas();
});

EM_JS(double, JsCanvasCssWidth, (), { return Module.canvas.getBoundingClientRect().width; });
EM_JS(double, JsCanvasCssHeight, (), { return Module.canvas.getBoundingClientRect().height; });

EM_JS(void, JsKeepLastPicture, (), { Module.duskKeepPicture = true; });
EM_JS(int, JsKeepsLastPicture, (), { return Module.duskKeepPicture ? 1 : 0; });
// Does nothing unless KeepLastPicture was called earlier; the canvas is read at the moment of the
// call.
EM_JS(void, JsStoreLastPicture, (), {
  if (Module.duskKeepPicture) Module.duskLastPicture = Module.canvas.toDataURL('image/png');
});

EM_JS(void, JsShowCursor, (int shown), { Module.canvas.style.cursor = shown ? 'default' : 'none'; });

EM_JS(void, JsSetFullScreen, (int fullScreen), {
  var stage = document.getElementById('stage') || Module.canvas;
  try {
    // The request is answered later through a promise, so a refusal is only noted here for
    // JsFullScreenShown to report. The surrounding try covers a browser that throws at once, for
    // instance because the method does not exist.
    if (fullScreen && !document.fullscreenElement)
      stage.requestFullscreen().catch(function () { Module.duskFullScreenRefused = true; });
    if (!fullScreen && document.fullscreenElement) document.exitFullscreen().catch(function () {});
  } catch (e) {}
});

EM_JS(int, JsFullScreenShown, (), {
  if (Module.duskFullScreenRefused) {
    // Clearing the flag makes -1 appear once per noted refusal; the next call reports the real
    // state again.
    Module.duskFullScreenRefused = false;
    return -1;
  }
  return document.fullscreenElement ? 1 : 0;
});

EM_JS(void, JsOpenMessage, (int icon, const char* caption, const char* text), {
  Module.duskMessage.open(icon, UTF8ToString(caption), UTF8ToString(text));
});
EM_JS(int, JsMessageOpen, (), { return Module.duskMessage.isOpen() ? 1 : 0; });

// The list is split at colons, so a folder name cannot contain one.
EM_JS(void, JsStartStorage, (const char* list), {
  Module.duskStorage.start(UTF8ToString(list).split(':'));
});
EM_JS(int, JsStorageReady, (), { return Module.duskStorage.ready ? 1 : 0; });
EM_JS(char*, JsTakeStorageError, (), {
  var error = Module.duskStorage.takeError();
  if (!error) return 0;
  var size = lengthBytesUTF8(error) + 1;
  var text = _malloc(size);
  stringToUTF8(error, text, size);
  return text;
});

EM_JS(void, JsOpenPicker, (const char* title, const char* suffix, const char* folder), {
  Module.duskPicker.open(UTF8ToString(title), UTF8ToString(suffix), UTF8ToString(folder));
});
EM_JS(int, JsPickerState, (), { return Module.duskPicker.state; });
EM_JS(char*, JsPickedPath, (), {
  var path = Module.duskPicker.path;
  var size = lengthBytesUTF8(path) + 1;
  var text = _malloc(size);
  stringToUTF8(path, text, size);
  return text;
});

// The bytes are read before the file is removed, so the download no longer depends on it. If
// reading or removing throws, no download is offered.
EM_JS(void, JsDownloadFile, (const char* path, const char* name), {
  var file = UTF8ToString(path);
  var bytes;
  try { bytes = FS.readFile(file); FS.unlink(file); } catch (e) { return; }
  Module.duskDownload(new Blob([bytes], {type: 'application/octet-stream'}), UTF8ToString(name));
});

// The pixels and the name are copied out of the heap before toBlob, whose callback runs after this
// call has returned and the caller's buffers may be gone.
EM_JS(void, JsDownloadPng, (const unsigned char* rgba, int width, int height, const char* name), {
  var canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  var context = canvas.getContext('2d');
  var picture = context.createImageData(width, height);
  picture.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
  context.putImageData(picture, 0, 0);
  var fileName = UTF8ToString(name);
  canvas.toBlob(function (blob) { if (blob) Module.duskDownload(blob, fileName); }, 'image/png');
});
// clang-format on

}  // namespace

// A yield with a frame still open is counted before anything else runs. The tasks come before the
// wait, so work such as refilling the sound queue is done before the game is suspended. Zero takes
// the message channel instead of a timer.
void Yield(std::uint32_t ms) {
  if (frameOpen) JsCountMidFrameYield();
  RunMainLoopTasks();
  if (ms == 0)
    JsYieldNow();
  else
    emscripten_sleep(ms);
  yieldedThisFrame = true;
}

void YieldOncePerFrame() {
  JsCountFrame();
  if (!yieldedThisFrame) Yield(0);
  // Cleared last, because Yield(0) has just set the flag. Left true, it would make the next frame
  // skip its yield even if that frame never waited.
  yieldedThisFrame = false;
}

void NoteDrawing() { frameOpen = true; }
// Has to come before the yield that ends the frame, or that yield is counted as one in mid-frame.
void NoteFrameShown() { frameOpen = false; }

bool PageActive() { return JsPageActive() != 0; }

std::string QueryValue(const char* name) { return TakeString(JsQueryValue(name)); }
std::string BrowserLanguages() { return TakeString(JsBrowserLanguages()); }
void SetTitle(const std::string& title) { JsSetTitle(title.c_str()); }
void Report(const std::string& line) { JsReport(line.c_str()); }
void SetCanvasSize(int width, int height) { JsSetCanvasSize(width, height); }

void CanvasCssSize(double& width, double& height) {
  width = JsCanvasCssWidth();
  height = JsCanvasCssHeight();
}

void ShowCursor(bool shown) { JsShowCursor(shown ? 1 : 0); }
void KeepLastPicture() { JsKeepLastPicture(); }
bool KeepsLastPicture() { return JsKeepsLastPicture() != 0; }
void StoreLastPicture() { JsStoreLastPicture(); }
void SetFullScreen(bool fullScreen) { JsSetFullScreen(fullScreen ? 1 : 0); }
bool FullScreenShown(bool& refused) {
  const int shown = JsFullScreenShown();
  // A refusal (-1) sets `refused` and returns false; 0 and 1 clear it.
  refused = shown < 0;
  return shown == 1;
}

void OpenMessage(int icon, const std::string& caption, const std::string& text) {
  JsOpenMessage(icon, caption.c_str(), text.c_str());
}
bool MessageOpen() { return JsMessageOpen() != 0; }

void StartStorage(const std::string& folders) { JsStartStorage(folders.c_str()); }
bool StorageReady() { return JsStorageReady() != 0; }
std::string TakeStorageError() { return TakeString(JsTakeStorageError()); }

void OpenPicker(const std::string& title, const std::string& suffix, const std::string& folder) {
  JsOpenPicker(title.c_str(), suffix.c_str(), folder.c_str());
}
int PickerState() { return JsPickerState(); }
std::string PickedPath() { return TakeString(JsPickedPath()); }

void DownloadFile(const std::string& path, const std::string& name) {
  JsDownloadFile(path.c_str(), name.c_str());
}

// Width and height must not be negative, since both are turned into unsigned sizes, and `argb`
// must hold width * height pixels with no gap between rows.
void DownloadPng(const std::uint32_t* argb, int width, int height, const std::string& name) {
  // The canvas takes RGBA bytes.
  std::string rgba(static_cast<std::size_t>(width) * height * 4, '\0');
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
    const std::uint32_t p = argb[i];
    // The casts keep the low byte of each shift: 0x80FF4020 becomes FF 40 20.
    rgba[4 * i] = static_cast<char>(p >> 16);
    rgba[4 * i + 1] = static_cast<char>(p >> 8);
    rgba[4 * i + 2] = static_cast<char>(p);
    // The source's alpha is dropped and the picture made opaque, so leftover alpha from drawing
    // does not show in the PNG.
    rgba[4 * i + 3] = static_cast<char>(0xFF);
  }
  JsDownloadPng(reinterpret_cast<const unsigned char*>(rgba.data()), width, height, name.c_str());
}

}  // namespace dusk::page
