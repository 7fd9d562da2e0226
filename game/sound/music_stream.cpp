#include "game/sound/music_stream.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "shared/files/regular_file.h"

namespace dusk {

namespace {

// A damaged stream can report holes one after another; give up on the read after this many.
constexpr int kMaxHolesPerRead = 64;
// A loop region shorter than a fill is wrapped this many times at most; the rest of the fill
// is silence, which bounds the seeks one fill can cost.
constexpr int kMaxLoopsPerFill = 8;

}  // namespace

bool MusicStream::Open(const std::string& path) {
  Close();
  std::FILE* file = OpenRegularFileStream(path, nullptr);
  if (file == nullptr) {
    std::fprintf(stderr, "Open Error : %s", path.c_str());
    return false;
  }
  if (!OpenFile(file)) {
    std::fprintf(stderr, "Input does not appear to be an Ogg bitstream.\n");
    return false;
  }
  return true;
}

void MusicStream::Start(double seconds, const std::vector<std::string_view>& comments) {
  const std::int64_t total = StreamTotal(channels_, rate_, seconds < 0 ? 0.0 : seconds);
  tags_ = ReadLoopTags(comments);
  loop_ = ComputeLoopPoints(total, tags_);
  position_ = kStreamHeaderBytes;
  carried_ = 0;
  bitstream_ = 0;
}

int MusicStream::Decode(std::uint8_t* destination, int size, bool seek, std::int64_t frame) {
  if (!open_) return 0;
  if (seek) {
    carried_ = 0;  // bytes decoded before the seek belong to another place
    if (!SeekDecoder(frame)) return 0;
  }
  std::int64_t wanted = std::clamp(size, 0, kMusicMaxRequestBytes);
  wanted = std::max<std::int64_t>(0, std::min(wanted, loop_.loopEnd - position_));
  if (wanted == 0) return 0;

  int holes = 0;
  long got = 0;
  do {
    const int room = std::min(kMusicReadBytes, static_cast<int>(decoded_.size()) - carried_);
    if (room <= 0) break;
    got = ReadDecoded(decoded_.data() + carried_, room);
    if (got == kDecoderHole && ++holes <= kMaxHolesPerRead) {
      got = 1;  // a gap in the data: read on
      continue;
    }
    if (got < 0) break;  // damaged beyond reading: treat as the end
    carried_ += static_cast<int>(got);
  } while (got > 0 && carried_ < wanted);

  // Deliver what is there; when the decoder ended early that is less than asked, and the
  // caller loops.
  const int delivered = static_cast<int>(std::min<std::int64_t>(wanted, carried_));
  std::memcpy(destination, decoded_.data(), static_cast<std::size_t>(delivered));
  carried_ -= delivered;
  std::memmove(decoded_.data(), decoded_.data() + delivered, static_cast<std::size_t>(carried_));
  position_ += delivered;
  return delivered;
}

void MusicStream::Fill(std::uint8_t* destination, int size) {
  int filled = 0;
  int loops = 0;
  while (filled < size) {
    const int chunk = std::min(size - filled, kMusicMaxRequestBytes);
    int got = Decode(destination + filled, chunk, false, 0);
    while (got < chunk && loops < kMaxLoopsPerFill) {
      ++loops;
      position_ = loop_.loopStartPosition;
      const int more = Decode(destination + filled + got, chunk - got, true, loop_.loopStartFrame);
      if (more == 0) break;
      got += more;
    }
    filled += got;
    if (got < chunk) break;
  }
  std::memset(destination + filled, 0, static_cast<std::size_t>(size - filled));
}

}  // namespace dusk
