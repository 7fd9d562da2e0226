#pragma once
// The page around the game (platform/web/index.html and its script): the calls the browser
// backend makes into it. Each is a small piece of JavaScript; the page itself holds the
// canvas, the message overlay, the file picker and the storage of the working folder.

#include <cstdint>
#include <string>

namespace dusk::page {

// Hands the main thread to the browser for about `ms` milliseconds (events, drawing, sound),
// after running the main-loop tasks. Every wait of the game ends up here.
void Yield(std::uint32_t ms);
// Yields at once unless the game has yielded since the last call (a frame that did not wait,
// as in a timedemo, must still reach the screen). Counts the frames shown
// (Module.duskFramesShown).
void YieldOncePerFrame();

// Drawing marks: the game drew into the canvas, and the frame it drew was handed over. A yield
// between the two would let the browser show half a frame (and then, the canvas cleared, a
// frame of the rest alone); such yields are counted in Module.duskMidFrameYields.
void NoteDrawing();
void NoteFrameShown();

// True while the page is shown and has the input focus.
bool PageActive();

// The value of `name` in the page address's query (?timedemo=demo0.rpf), or empty.
std::string QueryValue(const char* name);
void SetTitle(const std::string& title);
// The browser's preferred languages, most wanted first, joined with ':' ("ja-JP:en-US");
// empty when it names none.
std::string BrowserLanguages();
// Tells the page a line of the game's report (the timedemo's line goes to console.log).
void Report(const std::string& line);

// The canvas's drawing-buffer size and the size it is shown at (CSS pixels).
void SetCanvasSize(int width, int height);
void CanvasCssSize(double& width, double& height);
void ShowCursor(bool shown);
// Keeps the canvas's last picture when the game lets go of it (Module.duskLastPicture, a PNG
// data address): the browser's picture test reads the frame a timedemo stopped at.
void KeepLastPicture();
bool KeepsLastPicture();
void StoreLastPicture();
// Full screen of the page's stage (the canvas with black bars, its aspect kept).
void SetFullScreen(bool fullScreen);
// Whether the page is full screen now (the browser leaves it on Escape and refuses a request
// that no key or click of the player's made).
// `refused` tells once that a request for it was refused.
bool FullScreenShown(bool& refused);

// The message overlay: shown until OK (or Return, or Escape) answers it.
void OpenMessage(int icon, const std::string& caption, const std::string& text);
bool MessageOpen();

// The working folder's storage (IndexedDB under `folders`, a colon-separated list): loads
// it into the file system; then every change of a file there is written back.
void StartStorage(const std::string& folders);
bool StorageReady();
// The error of the last failed write-back, once (empty when there was none).
std::string TakeStorageError();

// The file picker: the chosen file is copied into `folder`; 1 while the player chooses,
// 2 when a file was copied in (PickedPath says where), 0 when cancelled.
void OpenPicker(const std::string& title, const std::string& suffix, const std::string& folder);
int PickerState();
std::string PickedPath();

// Offers the file at `path` as a download named `name`, then removes it.
void DownloadFile(const std::string& path, const std::string& name);
// Offers `width` x `height` pixels (0xAARRGGBB, top row first) as a PNG download.
void DownloadPng(const std::uint32_t* argb, int width, int height, const std::string& name);

}  // namespace dusk::page
