#pragma once
// Writes 16-bit PCM WAV files, the format the game's effect loader reads.

#include <cstdint>
#include <string>
#include <vector>

namespace dusk {

inline constexpr int kAudioSampleRate = 44100;

// Turns float samples (full scale = 1.0) into 16-bit integers, rounding and clamping.
std::vector<int16_t> FloatToPcm16(const std::vector<float>& samples);

// Writes a RIFF/WAVE file at 44,100 Hz, 16-bit, with `channels` interleaved channels.
// The format chunk is the 18-byte form (cbSize 0), so readers that take 18 bytes of format
// stay inside the chunk. Returns false when the file cannot be written.
bool WritePcmWav(const std::string& path, const std::vector<int16_t>& samples, int channels);

}  // namespace dusk
