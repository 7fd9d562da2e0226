#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>

#include <cstdint>

namespace dusk {

namespace {
// About 23 ms per callback: short enough for effects to start promptly, long enough not to
// underrun on a busy machine.
constexpr int kCallbackFrames = 1024;
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error != nullptr) *error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceFormat.sampleRate;
  wanted.format = AUDIO_S16LSB;
  wanted.channels = static_cast<Uint8>(kDeviceFormat.channels);
  wanted.samples = kCallbackFrames;
  wanted.callback = &SdlAudioDevice::Callback;
  wanted.userdata = device.get();
  // No allowed changes: SDL converts to whatever the hardware takes, so the mixer always
  // produces the one format.
  SDL_AudioSpec obtained{};
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device->device_ == 0) {
    if (error != nullptr) *error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for a running callback, so the mixer is not in use after this.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int length) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  const int frames = length / (kDeviceFormat.BlockAlign());
  device->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream), frames);
}

}  // namespace dusk
