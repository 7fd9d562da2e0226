// Feeds arbitrary bytes to the music stream as a track file: the Ogg Vorbis decoder, the loop
// tags it carries and a few pieces of looped decoding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "game/sound/loop_tags.h"
#include "game/sound/music_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The tag reader alone, with the input split into comments at line breaks.
  std::vector<std::string_view> comments;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    comments.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  dusk::ComputeLoopPoints(dusk::StreamTotal(2, 44100, size / 1000.0), dusk::ReadLoopTags(comments));

  if (size == 0) return 0;
  std::vector<std::uint8_t> copy(data, data + size);
  std::FILE* file = fmemopen(copy.data(), copy.size(), "rb");
  if (file == nullptr) return 0;
  static dusk::MusicStream stream;
  if (!stream.OpenFile(file)) return 0;
  static std::vector<std::uint8_t> piece(25000);
  for (int i = 0; i < 4; ++i) stream.Fill(piece.data(), static_cast<int>(piece.size()));
  stream.Close();
  return 0;
}
