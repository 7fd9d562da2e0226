#pragma once
// Files the sound tests make: WAV bytes built chunk by chunk, small Ogg Vorbis tracks encoded
// with libvorbisenc, and a temporary folder to put them in.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dusk::test {

using Bytes = std::vector<std::uint8_t>;

void AppendLe16(Bytes& bytes, std::uint16_t value);
void AppendLe32(Bytes& bytes, std::uint32_t value);
// An 8-byte chunk header and the contents, with a pad byte after odd contents.
void AppendChunk(Bytes& bytes, const char* id, const Bytes& contents);
// "RIFF" <size> "WAVE" followed by the chunks.
Bytes RiffWave(const Bytes& chunks);
// An 18-byte "fmt " record (the 16-byte form when `withExtraSize` is false).
Bytes FormatRecord(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                   std::uint16_t bits, bool withExtraSize = true);
// A PCM WAV file with `dataBytes` bytes of a ramp.
Bytes PcmWave(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, int dataBytes);

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

// Encodes `frames` stereo 44,100 Hz frames of a tone sweep as Ogg Vorbis with the comments.
void EncodeTestOgg(const std::filesystem::path& path, int frames,
                   const std::vector<std::string>& comments);
// The whole decoded stream as 16-bit little-endian stereo bytes.
Bytes DecodeWholeOgg(const std::filesystem::path& path);

// A fresh folder under the temporary folder, removed with its contents at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace dusk::test
