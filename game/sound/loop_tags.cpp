/*
 * Turns a track's comments and its length into the byte positions at which it loops. ReadLoopTags
 * supplies the frame counts, and ComputeLoopPoints converts them and falls back to the whole
 * stream when they leave no usable region.
 */
#include "game/sound/loop_tags.h"

#include <climits>
#include <cmath>

namespace dusk {

namespace {

constexpr std::string_view kLoopStartTag = "LOOPSTART=";
constexpr std::string_view kLoopLengthTag = "LOOPLENGTH=";
// Below this the tagged loop end is taken as "no tags".
constexpr std::int64_t kSmallestTaggedLoopEnd = 100;

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// "  -12abc" gives -12, and a lone sign gives 0.
int ReadDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Stops a long run of digits before it can overflow 64 bits. The bound is one above INT_MAX so
    // that "-2147483648" is still read exactly.
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

LoopTags ReadLoopTags(std::span<const std::string_view> comments) {
  LoopTags tags;
  for (std::string_view comment : comments) {
    if (comment.starts_with(kLoopStartTag)) {
      tags.loopStart = ReadDecimal(comment.substr(kLoopStartTag.size()));
    } else if (comment.starts_with(kLoopLengthTag)) {
      tags.loopLength = ReadDecimal(comment.substr(kLoopLengthTag.size()));
    }
  }
  return tags;
}

// Half a second of stereo at 44100 gives 88200 bytes, so 88246. The test for a length that is not
// above zero is written negated so that it also catches NaN.
std::int64_t StreamTotal(int channels, long rate, double seconds) {
  const double bytes = std::ceil(static_cast<double>(channels) * static_cast<double>(rate) *
                                 seconds * 2.0);
  // A damaged stream can report any length; keep the counter far from overflow.
  if (!(bytes > 0.0)) return kStreamHeaderBytes;
  if (bytes > static_cast<double>(INT_MAX)) return kStreamHeaderBytes + INT_MAX;
  return kStreamHeaderBytes + static_cast<std::int64_t>(bytes);
}

LoopPoints ComputeLoopPoints(std::int64_t total, const LoopTags& tags) {
  LoopPoints points;
  points.total = total;
  points.loopStartFrame = tags.loopStart;
  points.loopStartPosition = kStreamHeaderBytes + kStreamFrameBytes * tags.loopStart;
  // Widened before the addition, as two large tags could overflow an int.
  points.loopEnd = kStreamHeaderBytes +
                   kStreamFrameBytes * (static_cast<std::int64_t>(tags.loopStart) + tags.loopLength);
  if (points.loopEnd < kSmallestTaggedLoopEnd) points.loopEnd = total;
  // Rounds down to a whole frame: an end of 1001 is 955 bytes past the header, of which 952 are
  // whole frames, so it becomes 998.
  points.loopEnd = kStreamHeaderBytes +
                   (points.loopEnd - kStreamHeaderBytes) / kStreamFrameBytes * kStreamFrameBytes;
  // A start tag of 1000 without a length puts both start and end at 4046, so the whole stream
  // loops.
  if (tags.loopStart < 0 || points.loopEnd <= points.loopStartPosition) {
    points.loopStartFrame = 0;
    points.loopStartPosition = kStreamHeaderBytes;
    points.loopEnd = kStreamHeaderBytes +
                     (total - kStreamHeaderBytes) / kStreamFrameBytes * kStreamFrameBytes;
  }
  return points;
}

}  // namespace dusk
