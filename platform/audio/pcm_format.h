#pragma once
// The sample layout of a sound buffer: linear PCM, 8-bit unsigned or 16-bit signed
// little-endian, mono or stereo, channels interleaved.

namespace dusk {

struct PcmFormat {
  int channels = 2;
  int sampleRate = 44100;
  int bitsPerSample = 16;

  // Bytes of one sample frame (all channels).
  int BlockAlign() const { return channels * bitsPerSample / 8; }
  bool IsValid() const {
    return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) &&
           sampleRate >= 100 && sampleRate <= 200000;
  }
};

// What the device plays: 44,100 Hz, 16-bit, stereo.
inline constexpr PcmFormat kDeviceFormat{2, 44100, 16};

}  // namespace dusk
