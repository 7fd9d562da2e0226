/*
 * Loads WAV and Ogg Vorbis files fully into memory as 16-bit samples plus their format facts, and
 * measures levels on the result. The WAV path walks the RIFF chunks by hand over a byte vector,
 * while the Ogg path lets vorbisfile decode block by block and also keeps the comments, which
 * LoopTagValue later searches. PeakOf gives a raw sample level that LevelDb turns into decibels.
 */
#include "tools/content/audio/review/audio_files.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace dusk {
namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  // The top byte is widened to unsigned before the shift, since moving a value of 128 or more into
  // bit 31 of an int would touch the sign.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

bool ReadWavFile(const std::string& path, WavContents& out, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  // The walk ends at the declared RIFF size or the real file size, whichever is smaller, so bytes
  // appended after the RIFF block are ignored.
  const size_t riffEnd = std::min<size_t>(b.size(), 8 + static_cast<size_t>(U32(b, 4)));
  bool haveFormat = false, haveData = false;
  size_t at = 12;
  while (at + 8 <= riffEnd) {
    const uint32_t size = U32(b, at + 4);
    const size_t body = at + 8;
    // The loop condition guarantees body <= riffEnd, so this subtraction cannot wrap.
    if (size > riffEnd - body) {
      error = "chunk runs past the end of the file";
      return false;
    }
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
      out.formatTag = U16(b, body);
      out.channels = U16(b, body + 2);
      out.sampleRate = static_cast<int>(U32(b, body + 4));
      out.blockAlign = U16(b, body + 12);
      out.bitsPerSample = U16(b, body + 14);
      haveFormat = true;
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      // The format must come first because it decides whether the data bytes are decoded as
      // samples.
      if (!haveFormat) {
        error = "data chunk before the format chunk";
        return false;
      }
      if (out.formatTag == 1 && out.bitsPerSample == 16) {
        out.samples.resize(size / 2);
        for (size_t i = 0; i < out.samples.size(); ++i)
          out.samples[i] = static_cast<int16_t>(U16(b, body + 2 * i));
      }
      haveData = true;
    }
    // Odd chunks carry a pad byte that their size does not count: a body of 5 bytes advances by 6.
    at = body + size + (size & 1);
  }
  if (!haveFormat || !haveData) {
    error = "missing format or data chunk";
    return false;
  }
  return true;
}

bool ReadOggFile(const std::string& path, OggContents& out, std::string& error) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    error = "not an Ogg Vorbis file: " + path;
    return false;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  out.channels = info->channels;
  out.sampleRate = info->rate;
  const vorbis_comment* vc = ov_comment(&vf, 0);
  for (int i = 0; vc && i < vc->comments; ++i)
    out.comments.emplace_back(vc->user_comments[i], static_cast<size_t>(vc->comment_lengths[i]));
  out.samples.clear();
  char buffer[4096];
  int section = 0;
  bool ok = true;
  for (;;) {
    // The arguments ask for little-endian, 2-byte, signed output. The result is a byte count, zero
    // at the end of the stream and negative on an error, and one call may return less than the
    // buffer holds.
    const long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) {
      error = "damaged stream";
      ok = false;
      break;
    }
    const size_t old = out.samples.size();
    out.samples.resize(old + static_cast<size_t>(got) / 2);
    std::memcpy(out.samples.data() + old, buffer, static_cast<size_t>(got / 2) * 2);
  }
  // Reached on success and on a damaged stream alike, so the decoder and its file are released
  // either way.
  ov_clear(&vf);
  return ok;
}

long LoopTagValue(const OggContents& ogg, const std::string& name) {
  long value = -1;
  const std::string prefix = name + "=";
  for (const std::string& c : ogg.comments) {
    // The "=" in the prefix keeps a longer tag name that merely starts with `name` from matching.
    if (c.compare(0, prefix.size(), prefix) == 0) value = std::atol(c.c_str() + prefix.size());
  }
  return value;
}

int PeakOf(const std::vector<int16_t>& samples) {
  int peak = 0;
  // Widening to int first lets -32768 count as 32768, which int16_t cannot hold.
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Zero has no logarithm, so silence reports a floor of -120. A level of 16384 gives about -6.0.
double LevelDb(double level) { return level > 0 ? 20.0 * std::log10(level / 32767.0) : -120.0; }

}  // namespace dusk
