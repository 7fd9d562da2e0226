#pragma once
// The headless backend: a window in memory, recorded drawing, scripted input and a virtual
// clock. Tests, benchmarks and the simulation tools run the game on it unchanged.

#include "platform/audio/headless_audio_device.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/recording_render_device.h"
#include "platform/headless/scripted_input.h"
#include "platform/headless/virtual_clock.h"
#include "platform/platform_services.h"

namespace dusk {

struct HeadlessPlatform {
  HeadlessWindow window;
  RecordingRenderDevice device;
  ScriptedInput input;
  VirtualClock clock;
  HeadlessAudioDevice audio;
  bool audioPresent = true;  // false: the run finds no audio device

  HeadlessPlatform() {
    // The silent device plays as far as the virtual clock has moved whenever events are
    // drained, so sound positions advance with the game's frames.
    window.advanceDevices = [this] { audio.FollowClockMs(clock.NowMs()); };
  }
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  PlatformServices services() {
    return PlatformServices{&window, &device, &input, &clock, audioPresent ? &audio : nullptr};
  }
};

}  // namespace dusk
