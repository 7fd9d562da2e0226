#include "tools/pack/encoders.h"

namespace dusk {
namespace {

// Runs are measured only this far: enough to tell every case of the loop below apart.
constexpr size_t kRunScanLimit = 258;
constexpr size_t kLongestCountedRun = 256;  // a count byte n stands for n + 1 copies

}  // namespace

// The decoder keeps one pending byte. Each step below starts with data[at] written as the
// pending byte and writes what makes the decoder put out the run starting there.
std::optional<std::vector<uint8_t>> EncodeRle(std::span<const uint8_t> data) {
  if (data.empty()) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(data.size() + data.size() / 8 + 16);
  const size_t size = data.size();
  size_t at = 0;
  out.push_back(data[0]);
  for (;;) {
    const uint8_t value = data[at];
    size_t run = 1;
    while (run < kRunScanLimit && at + run < size && data[at + run] == value) ++run;

    if (run == 1) {
      if (at + 1 == size) break;    // the pending byte goes out once at the end
      out.push_back(data[at + 1]);  // differs, so it puts the pending byte out
      ++at;
      continue;
    }
    if (at + run == size && run <= kLongestCountedRun + 1) {
      // X X n at the very end gives n + 2 copies.
      out.push_back(value);
      out.push_back(static_cast<uint8_t>(run - 2));
      break;
    }
    // X X n gives n + 1 copies; the byte after the count is the next pending byte.
    size_t copies = run < kLongestCountedRun ? run : kLongestCountedRun;
    out.push_back(value);
    out.push_back(static_cast<uint8_t>(copies - 1));
    at += copies;
    out.push_back(data[at]);
  }
  return out;
}

}  // namespace dusk
