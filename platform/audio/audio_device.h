#pragma once
// The audio device: one mixer whose output is played (SDL) or discarded while its play
// positions advance with a virtual clock (headless). Game code only talks to the mixer.

#include "platform/audio/mixer.h"

namespace dusk {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual Mixer& GetMixer() = 0;
};

}  // namespace dusk
