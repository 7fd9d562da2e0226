// The music stream's decoder on libvorbisfile.

#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "game/sound/music_stream.h"

namespace dusk {

// The buffer holds a full request plus one read. Decode reads on only while fewer than 100,000
// bytes are carried, so a whole 4,096-byte read still fits behind them.
MusicStream::MusicStream()
    : decoder_(std::make_unique<OggVorbis_File>()),
      decoded_(kMusicMaxRequestBytes + kMusicReadBytes) {}

MusicStream::~MusicStream() { Close(); }

bool MusicStream::OpenFile(std::FILE* file) {
  Close();
  // A failed ov_open leaves the file with the caller, so it is closed here; after success the
  // decoder owns it.
  if (ov_open(file, decoder_.get(), nullptr, 0) < 0) {
    std::fclose(file);
    return false;
  }
  open_ = true;
  const vorbis_info* info = ov_info(decoder_.get(), -1);
  channels_ = info != nullptr ? info->channels : 0;
  rate_ = info != nullptr ? info->rate : 0;

  // The tags of the first logical bitstream.
  std::vector<std::string_view> comments;
  if (const vorbis_comment* comment = ov_comment(decoder_.get(), 0)) {
    for (int i = 0; i < comment->comments; ++i) {
      if (comment->user_comments[i] == nullptr) continue;
      // The views point into the decoder's own memory, so Start has to read the tags before the
      // next Close.
      comments.emplace_back(comment->user_comments[i],
                            static_cast<std::size_t>(std::max(comment->comment_lengths[i], 0)));
    }
  }
  Start(ov_time_total(decoder_.get(), -1), comments);
  return true;
}

void MusicStream::Close() {
  // The open_ check lets OpenFile and the destructor call Close on a decoder that never opened.
  if (open_) ov_clear(decoder_.get());  // also closes the file
  open_ = false;
  carried_ = 0;
}

long MusicStream::ReadDecoded(std::uint8_t* into, int room) {
  static_assert(kDecoderHole == OV_HOLE);
  return ov_read(decoder_.get(), reinterpret_cast<char*>(into), room, 0 /* little-endian */,
                 2 /* 16-bit */, 1 /* signed */, &bitstream_);
}

bool MusicStream::SeekDecoder(std::int64_t frame) {
  // The position is counted in sample frames, not bytes, and zero means success.
  return ov_pcm_seek(decoder_.get(), frame) == 0;
}

}  // namespace dusk
