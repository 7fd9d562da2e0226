#pragma once
// The real audio device: one SDL audio device at 44,100 Hz, 16-bit stereo, whose callback
// pulls the mixer's output on SDL's audio thread.

#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace dusk {

class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the default output device and starts it; null with `error` filled on failure.
  static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  Mixer& GetMixer() override { return mixer_; }

 private:
  SdlAudioDevice() = default;
  static void Callback(void* self, unsigned char* stream, int length);

  Mixer mixer_;
  unsigned int device_ = 0;
};

}  // namespace dusk
