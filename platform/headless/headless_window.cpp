/*
 * Keeps the window's state in plain fields for tests to set and read; opening stores the request
 * unless a failure is asked for, and messages are sorted into two lists.
 */
#include "platform/headless/headless_window.h"

namespace dusk {

bool HeadlessWindow::Open(const std::string& windowTitle, PixelSize clientSize, bool full) {
  if (failOpen) return false;
  open = true;
  title = windowTitle;
  client = clientSize;
  fullScreen = full;
  return true;
}

void HeadlessWindow::SetFullScreen(bool full, PixelSize clientSize) {
  fullScreen = full;
  client = clientSize;
}

void HeadlessWindow::PumpEvents() {
  ++pumpCount;
  // Devices catch up first, so the script sees them at the current time.
  if (advanceDevices) advanceDevices();
  if (onPump) onPump(pumpCount);
}

int HeadlessWindow::TakeCloseRequests() {
  int requests = closeRequests;
  closeRequests = 0;
  return requests;
}

void HeadlessWindow::ShowMessage(MessageIcon icon, const std::string& caption,
                                 const std::string& text) {
  (icon == MessageIcon::kError ? errors : notices).push_back(caption + ": " + text);
}

}  // namespace dusk
