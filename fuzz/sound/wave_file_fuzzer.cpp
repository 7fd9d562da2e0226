// Feeds arbitrary bytes to the WAV reader as a whole file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dusk::WaveFile wave;
  wave.LoadFromBytes(std::vector<std::uint8_t>(data, data + size));
  dusk::WaveFormat format;
  if (wave.GetFormat(&format)) {
    dusk::PcmFormat pcm;
    dusk::ToPcmFormat(format, &pcm);
  }
  std::vector<std::uint8_t> samples(wave.GetDataSize());
  if (wave.ReadData(samples) > samples.size()) __builtin_trap();
  return 0;
}
