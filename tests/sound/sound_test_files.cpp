/*
 * Makes the sound files the tests need and the reference they are compared with. Wave files are
 * built in memory from the inside out: a format record and samples become chunks, RiffWave wraps
 * them, and WriteFile stores the result. Ogg tracks are synthesised and encoded straight to disk,
 * and DecodeWholeOgg turns such a file back into plain samples. TempFolder gives each user a
 * directory of its own and removes it afterwards.
 */
#include "tests/sound/sound_test_files.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace dusk::test {

void AppendLe16(Bytes& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendLe32(Bytes& bytes, std::uint32_t value) {
  AppendLe16(bytes, static_cast<std::uint16_t>(value));
  AppendLe16(bytes, static_cast<std::uint16_t>(value >> 16));
}

// The id must have at least four characters; exactly four are copied. RIFF chunks start at even
// offsets, so odd contents get a padding byte that the size field does not count: 2205 bytes are
// recorded as 2205 but occupy 2206.
void AppendChunk(Bytes& bytes, const char* id, const Bytes& contents) {
  bytes.insert(bytes.end(), id, id + 4);
  AppendLe32(bytes, static_cast<std::uint32_t>(contents.size()));
  bytes.insert(bytes.end(), contents.begin(), contents.end());
  if (contents.size() % 2 != 0) bytes.push_back(0);
}

Bytes RiffWave(const Bytes& chunks) {
  Bytes bytes = {'R', 'I', 'F', 'F'};
  // Counts the WAVE mark and the chunks, but not the eight bytes of RIFF and this field.
  AppendLe32(bytes, static_cast<std::uint32_t>(4 + chunks.size()));
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E'});
  bytes.insert(bytes.end(), chunks.begin(), chunks.end());
  return bytes;
}

Bytes FormatRecord(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                   std::uint16_t bits, bool withExtraSize) {
  Bytes record;
  // Bytes per frame: 2 channels of 16 bits give 4, which at 44100 Hz makes 176400 bytes a second.
  // The tag is written as given, so unplayable formats can be made too.
  const auto align = static_cast<std::uint16_t>(channels * bits / 8);
  AppendLe16(record, tag);
  AppendLe16(record, channels);
  AppendLe32(record, rate);
  AppendLe32(record, rate * align);
  AppendLe16(record, align);
  AppendLe16(record, bits);
  if (withExtraSize) AppendLe16(record, 0);
  return record;
}

Bytes PcmWave(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, int dataBytes) {
  Bytes data(static_cast<std::size_t>(dataBytes));
  for (int i = 0; i < dataBytes; ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  Bytes chunks;
  AppendChunk(chunks, "fmt ", FormatRecord(1, channels, rate, bits));
  AppendChunk(chunks, "data", data);
  return RiffWave(chunks);
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {

void WritePages(ogg_stream_state& stream, std::ofstream& file, bool flush) {
  ogg_page page;
  // Pageout hands over a page only once enough data has gathered; flush also forces out a partly
  // filled one. A page points into the stream's own memory, so it is written before the next call.
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    file.write(reinterpret_cast<const char*>(page.header), page.header_len);
    file.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

}  // namespace

void EncodeTestOgg(const std::filesystem::path& path, int frames,
                   const std::vector<std::string>& comments) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, 44100, 0.1f) != 0) throw std::runtime_error("vorbisenc");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  for (const std::string& text : comments) vorbis_comment_add(&comment, text.c_str());
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // Vorbis needs its three headers in this order and the audio starting on a fresh page, hence the
  // flush.
  WritePages(stream, file, true);

  constexpr int kChunk = 1024;
  // Runs one extra turn with count 0 to end the stream: 70001 frames take 68 full chunks, one of
  // 369, then the empty one.
  for (int done = 0;; done += kChunk) {
    const int count = std::max(0, std::min(kChunk, frames - done));
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, count);
      for (int i = 0; i < count; ++i) {
        const double t = (done + i) / 44100.0;
        // The left tone rises steadily, so no stretch repeats another and a loop joined at the
        // wrong frame shows up as different bytes.
        buffer[0][i] = static_cast<float>(0.4 * std::sin(2 * M_PI * (220 + 200 * t) * t));
        buffer[1][i] = static_cast<float>(0.3 * std::sin(2 * M_PI * 330 * t));
      }
    }
    vorbis_analysis_wrote(&dsp, count);  // 0 ends the stream
    // The encoder holds samples back, so one write may release no block or several; the last ones
    // come after the write of 0.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        WritePages(stream, file, false);
      }
    }
    if (count <= 0) break;
  }
  WritePages(stream, file, true);
  // The info goes last because the encoder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

Bytes DecodeWholeOgg(const std::filesystem::path& path) {
  OggVorbis_File decoder;
  if (ov_fopen(path.c_str(), &decoder) != 0) throw std::runtime_error("ov_fopen");
  Bytes bytes;
  char buffer[4096];
  int section = 0;
  long got;
  // Asks for little-endian signed 16-bit samples, the form the tests compare. A read may return
  // less than the buffer holds; 0 at the end or a negative error code stops the loop.
  while ((got = ov_read(&decoder, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  ov_clear(&decoder);
  return bytes;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dusk-sound-XXXXXX").string();
  // Replaces the X characters in place with a unique ending, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code is used so that a failed removal does not throw out of the
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace dusk::test
