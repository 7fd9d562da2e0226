#pragma once
// One Ogg Vorbis music track decoded piece by piece: 16-bit signed little-endian stereo
// bytes, looping between the track's loop points. Used by one thread at a time. The decoder
// is libvorbisfile (music_stream_vorbisfile.cpp), or stb_vorbis in the browser
// (music_stream_stb.cpp); the looping and delivery above it are the same.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/sound/loop_tags.h"

// The decoder's state, defined by the file of the decoder in use.
struct OggVorbis_File;

namespace dusk {

// The largest request a fill takes at once, and the most one decoder read delivers.
inline constexpr int kMusicMaxRequestBytes = 100000;
inline constexpr int kMusicReadBytes = 4096;

class MusicStream {
 public:
  MusicStream();
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Opens the track, reads its loop tags and sets the position to 46. On failure writes
  // "Open Error : <path>" or "Input does not appear to be an Ogg bitstream." to standard
  // error and returns false.
  bool Open(const std::string& path);
  // The same over a file the caller opened, without messages; the stream takes the file
  // (and closes it).
  bool OpenFile(std::FILE* file);
  void Close();
  bool IsOpen() const { return open_; }

  const LoopTags& Tags() const { return tags_; }
  const LoopPoints& Loop() const { return loop_; }
  int Channels() const { return channels_; }
  long SampleRate() const { return rate_; }
  std::int64_t Position() const { return position_; }

  // Fills exactly `size` bytes, going back to the loop start whenever the loop end (or the
  // end of the decoded data) is reached. What cannot be decoded at all is filled with
  // silence.
  void Fill(std::uint8_t* destination, int size);
  // Delivers up to `size` bytes (at most kMusicMaxRequestBytes) from the position on,
  // stopping at the loop end or at the end of the decoded data; first seeks to sample frame
  // `frame` when `seek` is set. Returns the bytes delivered.
  int Decode(std::uint8_t* destination, int size, bool seek, std::int64_t frame);

 private:
  // The decoder's side. ReadDecoded decodes up to `room` bytes into `into` and returns their
  // count, 0 at the end, kDecoderHole for a gap in the data, another negative value when the
  // data cannot be read; SeekDecoder goes to sample frame `frame`.
  static constexpr long kDecoderHole = -3;
  long ReadDecoded(std::uint8_t* into, int room);
  bool SeekDecoder(std::int64_t frame);
  // After the decoder opened: the loop points from the length and tags, position 46.
  void Start(double seconds, const std::vector<std::string_view>& comments);

  std::unique_ptr<OggVorbis_File> decoder_;
  bool open_ = false;
  int bitstream_ = 0;
  int channels_ = 0;
  long rate_ = 0;
  LoopTags tags_;
  LoopPoints loop_;
  std::int64_t position_ = kStreamHeaderBytes;
  std::vector<std::uint8_t> decoded_;  // decoded bytes not yet delivered, from its start
  int carried_ = 0;
};

}  // namespace dusk
