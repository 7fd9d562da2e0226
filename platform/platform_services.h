#pragma once
// The platform objects one game run uses, owned by a backend (SDL or headless).

#include "platform/clock.h"
#include "platform/raw_input.h"
#include "platform/render_device.h"
#include "platform/window.h"

namespace dusk {

class AudioDevice;
class FileDialogs;

struct PlatformServices {
  Window* window = nullptr;
  RenderDevice* device = nullptr;
  RawInput* input = nullptr;
  Clock* clock = nullptr;
  AudioDevice* audio = nullptr;  // null when no audio device could be opened
  FileDialogs* dialogs = nullptr;  // null: every file dialog answers as if cancelled
};

}  // namespace dusk
