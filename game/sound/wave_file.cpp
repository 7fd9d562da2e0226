#include "game/sound/wave_file.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "shared/files/regular_file.h"

namespace dusk {

namespace {

// Refuse files above this size: no sound effect comes near it.
constexpr std::size_t kMaxWaveFileBytes = 64 * 1024 * 1024;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kRiffHeaderBytes = 12;

struct Chunk {
  std::size_t dataOffset;  // first byte of the chunk's contents
  std::size_t size;        // contents present in the file (cut to the bytes there are)
};

std::uint32_t ReadLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t ReadLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool HasId(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// The contents of the RIFF form "WAVE": from after the form type to the end of the RIFF
// chunk, cut to the file.
std::optional<Chunk> FindWaveForm(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kRiffHeaderBytes) return std::nullopt;
  if (!HasId(bytes.data(), "RIFF") || !HasId(bytes.data() + 8, "WAVE")) return std::nullopt;
  const std::size_t declared = ReadLe32(bytes.data() + 4);
  // The declared size counts the form type; a size below 4 leaves no room for it.
  if (declared < 4) return std::nullopt;
  const std::size_t end = std::min(bytes.size(), kChunkHeaderBytes + declared);
  return Chunk{kRiffHeaderBytes, end - kRiffHeaderBytes};
}

// Walks the chunks inside the form for the first with the given id. Chunks start on even
// offsets: an odd-sized chunk is followed by a pad byte.
std::optional<Chunk> FindChunk(std::span<const std::uint8_t> bytes, const char* id) {
  const std::optional<Chunk> form = FindWaveForm(bytes);
  if (!form) return std::nullopt;
  const std::size_t end = form->dataOffset + form->size;
  std::size_t at = form->dataOffset;
  while (end - at >= kChunkHeaderBytes) {
    const std::uint8_t* header = bytes.data() + at;
    const std::size_t size = ReadLe32(header + 4);
    const std::size_t contents = at + kChunkHeaderBytes;
    if (HasId(header, id)) return Chunk{contents, std::min(size, end - contents)};
    const std::size_t padded = size + (size & 1);
    if (padded > end - contents) break;
    at = contents + padded;
  }
  return std::nullopt;
}

}  // namespace

bool WaveFile::LoadFromFile(const std::string& path) {
  Free();
  return ReadRegularFile(path, kMaxWaveFileBytes, bytes_, nullptr);
}

void WaveFile::LoadFromBytes(std::vector<std::uint8_t> bytes) { bytes_ = std::move(bytes); }

void WaveFile::Free() {
  bytes_.clear();
  bytes_.shrink_to_fit();
}

bool WaveFile::GetFormat(WaveFormat* format) const {
  const std::optional<Chunk> chunk = FindChunk(bytes_, "fmt ");
  // The 16-byte form (without the extra-size field) is as common as the 18-byte one.
  if (!chunk || chunk->size < 16) return false;
  std::uint8_t record[18] = {};
  std::memcpy(record, bytes_.data() + chunk->dataOffset, std::min<std::size_t>(chunk->size, 18));
  format->formatTag = ReadLe16(record);
  format->channels = ReadLe16(record + 2);
  format->samplesPerSec = ReadLe32(record + 4);
  format->avgBytesPerSec = ReadLe32(record + 8);
  format->blockAlign = ReadLe16(record + 12);
  format->bitsPerSample = ReadLe16(record + 14);
  format->extraSize = ReadLe16(record + 16);
  return true;
}

std::uint32_t WaveFile::GetDataSize() const {
  const std::optional<Chunk> chunk = FindChunk(bytes_, "data");
  return chunk ? static_cast<std::uint32_t>(chunk->size) : 0;
}

std::uint32_t WaveFile::ReadData(std::span<std::uint8_t> destination) const {
  const std::optional<Chunk> chunk = FindChunk(bytes_, "data");
  if (!chunk) return 0;
  const std::size_t count = std::min(chunk->size, destination.size());
  std::memcpy(destination.data(), bytes_.data() + chunk->dataOffset, count);
  return static_cast<std::uint32_t>(count);
}

bool ToPcmFormat(const WaveFormat& wave, PcmFormat* pcm) {
  if (wave.formatTag != kWaveFormatPcm) return false;
  PcmFormat candidate{wave.channels, static_cast<int>(std::min<std::uint32_t>(wave.samplesPerSec, 1'000'000)),
                      wave.bitsPerSample};
  if (!candidate.IsValid() || wave.blockAlign != candidate.BlockAlign()) return false;
  *pcm = candidate;
  return true;
}

}  // namespace dusk
