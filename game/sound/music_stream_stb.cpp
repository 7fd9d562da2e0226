// The music stream's decoder in the browser: stb_vorbis over the whole file in memory (the
// tracks are a few megabytes; libvorbis is not available to the browser build).

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "game/sound/music_stream.h"

// The decoder's state for this file's decoder.
struct OggVorbis_File {
  std::vector<unsigned char> bytes;  // the file, which stb_vorbis decodes in place
  stb_vorbis* vorbis = nullptr;
};

namespace dusk {

MusicStream::MusicStream()
    : decoder_(std::make_unique<OggVorbis_File>()),
      decoded_(kMusicMaxRequestBytes + kMusicReadBytes) {}

MusicStream::~MusicStream() { Close(); }

bool MusicStream::OpenFile(std::FILE* file) {
  Close();
  std::vector<unsigned char>& bytes = decoder_->bytes;
  bytes.clear();
  unsigned char block[65536];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
    bytes.insert(bytes.end(), block, block + got);
  std::fclose(file);
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
  int error = 0;
  decoder_->vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error,
                                            nullptr);
  if (decoder_->vorbis == nullptr) {
    bytes.clear();
    return false;
  }
  open_ = true;
  const stb_vorbis_info info = stb_vorbis_get_info(decoder_->vorbis);
  channels_ = info.channels;
  rate_ = static_cast<long>(info.sample_rate);
  const unsigned frames = stb_vorbis_stream_length_in_samples(decoder_->vorbis);
  const double seconds = rate_ > 0 ? static_cast<double>(frames) / rate_ : 0.0;

  std::vector<std::string_view> comments;
  const stb_vorbis_comment comment = stb_vorbis_get_comment(decoder_->vorbis);
  for (int i = 0; i < comment.comment_list_length; ++i)
    if (comment.comment_list[i] != nullptr) comments.emplace_back(comment.comment_list[i]);
  Start(seconds, comments);
  return true;
}

void MusicStream::Close() {
  if (decoder_->vorbis != nullptr) stb_vorbis_close(decoder_->vorbis);
  decoder_->vorbis = nullptr;
  decoder_->bytes.clear();
  open_ = false;
  carried_ = 0;
}

long MusicStream::ReadDecoded(std::uint8_t* into, int room) {
  if (channels_ <= 0) return -1;
  const int samples = room / 2 / channels_ * channels_;
  if (samples <= 0) return 0;
  // Interleaved native shorts: the browser is little-endian, as the stream's bytes are.
  const int frames = stb_vorbis_get_samples_short_interleaved(
      decoder_->vorbis, channels_, reinterpret_cast<short*>(into), samples);
  return static_cast<long>(frames) * channels_ * 2;
}

bool MusicStream::SeekDecoder(std::int64_t frame) {
  if (frame < 0 || frame > UINT_MAX) return false;
  return stb_vorbis_seek(decoder_->vorbis, static_cast<unsigned>(frame)) != 0;
}

}  // namespace dusk
