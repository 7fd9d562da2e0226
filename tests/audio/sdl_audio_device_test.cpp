#include "platform/audio/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace dusk {
namespace {

// SDL's dummy driver runs the callback on its own thread in real time without a sound card.
TEST(SdlAudioDeviceTest, CallbackMovesThePlayPositionInRealTime) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(&error);
  ASSERT_NE(device, nullptr) << error;
  Mixer& mixer = device->GetMixer();
  const SoundBufferId id = mixer.CreateBuffer(kDeviceFormat, 176400);
  mixer.Play(id, true);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (mixer.GetCurrentPosition(id) == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(mixer.GetCurrentPosition(id), 0);
  device.reset();  // closing waits for the callback; the mixer is not touched afterwards
}

}  // namespace
}  // namespace dusk
