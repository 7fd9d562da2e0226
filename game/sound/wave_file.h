#pragma once
// A RIFF/WAVE reader over a whole file held in memory. Every length in the file is checked
// against the bytes present, so a damaged or hostile file is refused (or, for a data chunk
// that claims more than the file holds, cut to what is there) and never read out of bounds.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/pcm_format.h"

namespace dusk {

// The 18-byte format record of a WAV file's "fmt " chunk.
struct WaveFormat {
  std::uint16_t formatTag = 0;  // 1 = PCM
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSec = 0;
  std::uint32_t avgBytesPerSec = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
  std::uint16_t extraSize = 0;  // 0 when the chunk holds only the 16-byte form
};

inline constexpr std::uint16_t kWaveFormatPcm = 1;

class WaveFile {
 public:
  // Reads the whole file; false when it cannot be opened or read.
  bool LoadFromFile(const std::string& path);
  // Takes the bytes of a whole file.
  void LoadFromBytes(std::vector<std::uint8_t> bytes);
  void Free();

  // The format record; false when the file has no RIFF "WAVE" form or no "fmt " chunk.
  bool GetFormat(WaveFormat* format) const;
  // Bytes of sample data (0 when there is no "data" chunk).
  std::uint32_t GetDataSize() const;
  // Copies at most `destination.size()` bytes of sample data; returns how many.
  std::uint32_t ReadData(std::span<std::uint8_t> destination) const;

 private:
  std::vector<std::uint8_t> bytes_;
};

// The format the mixer plays the file in: linear PCM, 8 or 16 bits, one or two channels,
// with a block alignment that matches. False for anything else.
bool ToPcmFormat(const WaveFormat& wave, PcmFormat* pcm);

}  // namespace dusk
