#pragma once
// The game's message boxes: a caption, a UTF-8 text (Japanese or English) and one OK button
// that Return and Escape both press. Game code shows them through Window::ShowMessage, which
// also takes a full-screen game window out of the way while the box is up.

#include <string>

namespace dusk {

enum class MessageIcon { kError, kWarning, kInformation };

// Writes "caption: text" to the standard error stream, then shows a modal box with no owner
// window and returns once it is closed. False when no box could be shown (no display, or no Qt
// platform for it). Call it from the main thread only.
bool ShowMessageBox(MessageIcon icon, const std::string& caption, const std::string& text);

// An error box captioned "Duskrift", for failures before a program's own window exists.
void ReportInMessageBox(const std::string& text);

}  // namespace dusk
