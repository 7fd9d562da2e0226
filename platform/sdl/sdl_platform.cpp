#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstdio>

#include "platform/audio/sdl_audio_device.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_render_device.h"
#include "platform/steady_clock.h"
#include "platform/ui_language.h"

namespace dusk {

struct SdlPlatform::Parts {
  SdlWindow window;
  WindowRenderDevice device{window};
  SdlInput input{window};
  SteadyClock clock;
  std::unique_ptr<SdlAudioDevice> audio;
  QtFileDialogs dialogs;
};

SdlPlatform::SdlPlatform() {
  // The game reads the joypad itself every frame, also while another window has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "SDL_Init(): %s\n", SDL_GetError());
    return;
  }
  parts_ = std::make_unique<Parts>();
  parts_->window.onWheel = [this](int notches) { parts_->input.AddWheel(notches); };
  parts_->window.onDeviceReset = [this] { parts_->device.NoteDeviceReset(); };
  parts_->dialogs.owner = [this] { return parts_->window.DialogOwner(); };
  // The picture drawn last, saved in screenshots/ of the working folder.
  parts_->window.onScreenshot = [this] {
    SaveScreenshot(parts_->window, parts_->device, "screenshots");
  };
  std::string audioError;
  parts_->audio = SdlAudioDevice::Open(&audioError);
  if (!parts_->audio) {
    // A machine without a sound card or sound server plays on in silence through SDL's
    // dummy driver (it still runs the mixer in real time), as a missing sound file would.
    // Said before the records are read: in the language of --lang or the locale.
    std::fprintf(stderr, "%s: %s\n", audioError.c_str(),
                 ChosenText("音なしで続けます", "playing without sound").c_str());
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    parts_->audio = SdlAudioDevice::Open(&audioError);
    if (!parts_->audio) std::fprintf(stderr, "%s\n", audioError.c_str());
  }
  ok_ = true;
}

SdlPlatform::~SdlPlatform() {
  if (parts_) {
    parts_->audio.reset();
    parts_->input.Close();
    parts_->device.Release();
    parts_->window.Close();
    parts_.reset();
  }
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

PlatformServices SdlPlatform::services() {
  if (!parts_) return {};
  return PlatformServices{&parts_->window, &parts_->device, &parts_->input, &parts_->clock,
                          parts_->audio.get(), &parts_->dialogs};
}

}  // namespace dusk
