/*
 * Converts float audio to 16-bit integers and builds a complete WAV image in a byte vector, low
 * byte first whatever the host's byte order. The file is opened only once the image is finished,
 * so the sizes in the headers are computed up front and nothing is patched afterwards.
 */
#include "tools/content/audio/pcm_wav.h"

#include <cmath>
#include <fstream>

namespace dusk {
namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<int16_t> FloatToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    float v = std::lround(samples[i] * 32767.0f);
    // Clamping must come before the cast, because converting an out-of-range float to int16_t is
    // undefined. A sample of 1.5 rounds to 49150 and becomes 32767.
    if (v > 32767.0f) v = 32767.0f;
    if (v < -32768.0f) v = -32768.0f;
    out[i] = static_cast<int16_t>(v);
  }
  return out;
}

bool WritePcmWav(const std::string& path, const std::vector<int16_t>& samples, int channels) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const uint16_t blockAlign = static_cast<uint16_t>(channels * 2);
  std::vector<uint8_t> out;
  out.reserve(46 + dataBytes + 1);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header. For 100 mono samples, dataBytes is 200, so
  // this is 4 + 26 + 208 = 238 in a 246-byte file.
  PutU32(out, 4 + (8 + 18) + (8 + dataBytes + (dataBytes & 1)));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 18);
  PutU16(out, 1);  // PCM
  PutU16(out, static_cast<uint16_t>(channels));
  PutU32(out, kAudioSampleRate);
  PutU32(out, kAudioSampleRate * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, 16);
  PutU16(out, 0);  // cbSize: no extra format bytes
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
  if (dataBytes & 1) out.push_back(0);  // chunks are padded to even length

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace dusk
