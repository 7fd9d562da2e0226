#pragma once
// The audio device in the browser: the game's mixer played through OpenAL (Web Audio
// underneath) as a queue of short buffers, refilled by a main-loop task.

#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace dusk {

class WebAudioDevice final : public AudioDevice {
 public:
  // Opens the default output and starts the queue; null with `error` filled on failure.
  static std::unique_ptr<WebAudioDevice> Open(std::string* error);
  ~WebAudioDevice() override;
  WebAudioDevice(const WebAudioDevice&) = delete;
  WebAudioDevice& operator=(const WebAudioDevice&) = delete;

  Mixer& GetMixer() override { return mixer_; }

 private:
  struct OpenAl;
  WebAudioDevice();
  // Mixes into every buffer the source has played and queues it again.
  void Refill();

  Mixer mixer_;
  std::unique_ptr<OpenAl> al_;
  int task_ = 0;
};

}  // namespace dusk
