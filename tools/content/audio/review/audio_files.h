#pragma once
// Reads back the built sound and music files, for the review list and the content tests.

#include <cstdint>
#include <string>
#include <vector>

namespace dusk {

// A RIFF/WAVE file's format and its 16-bit samples (interleaved when stereo).
struct WavContents {
  int formatTag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int blockAlign = 0;
  std::vector<int16_t> samples;  // only filled for 16-bit PCM
};

// Parses a WAV file with bounds checks; false with a reason in `error` when it is malformed.
bool ReadWavFile(const std::string& path, WavContents& out, std::string& error);

// A decoded Ogg Vorbis file: stream facts, every comment, interleaved 16-bit samples.
struct OggContents {
  int channels = 0;
  long sampleRate = 0;
  std::vector<std::string> comments;
  std::vector<int16_t> samples;
  int64_t Frames() const { return channels ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

// Decodes a whole Ogg Vorbis file with vorbisfile, the way the game does (16-bit, signed,
// little-endian); false with a reason in `error` when it cannot.
bool ReadOggFile(const std::string& path, OggContents& out, std::string& error);

// The value of a "NAME=" comment read as the game reads it (atoi; last one wins); -1 if absent.
long LoopTagValue(const OggContents& ogg, const std::string& name);

// Largest absolute sample value.
int PeakOf(const std::vector<int16_t>& samples);

// A sample level as decibels below full scale (32767 = 0 dBFS).
double LevelDb(double level);

}  // namespace dusk
