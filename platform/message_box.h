#pragma once
// The game's message boxes: a caption, a UTF-8 text (Japanese or English) and one OK button
// that Return and Escape both press. Game code shows them through Window::ShowMessage, which
// also takes a full-screen game window out of the way while the box is up.

#include <string>

#include "platform/modal_owner.h"

namespace dusk {

enum class MessageIcon { kError, kWarning, kInformation };

// Writes "caption: text" to the standard error stream, then shows a modal box and returns once
// it is closed (by its button or by the owner's quit request). The box belongs to the owner's
// window when it has one. False when no box could be shown (no display, or no Qt platform for
// it). Call it from the main thread only.
bool ShowMessageBox(MessageIcon icon, const std::string& caption, const std::string& text,
                    const ModalOwner& owner = {});

// An error box captioned "Duskrift", for failures before a program's own window exists.
void ReportInMessageBox(const std::string& text);

}  // namespace dusk
