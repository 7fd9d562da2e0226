// The packer's three encoders: whatever the bytes, each packed form (the run-length one only
// for non-empty input) must unpack to exactly those bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "shared/archive/decoders.h"
#include "tools/pack/encoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<dusk::DecoderBuffers> buffers =
      std::make_unique<dusk::DecoderBuffers>();
  std::span<const uint8_t> original(data, size);
  for (dusk::PackedFormat format : dusk::kPackedFormatsInLookupOrder) {
    std::optional<std::vector<uint8_t>> packed = dusk::EncodePacked(format, original);
    if (!packed) {
      if (size != 0 || format != dusk::PackedFormat::kRle) std::abort();
      continue;
    }
    dusk::MemoryInput in(*packed);
    dusk::MemoryOutput out;
    if (!dusk::DecodePackedStream(format, in, out, *buffers)) std::abort();
    if (out.bytes.size() != size || !std::equal(out.bytes.begin(), out.bytes.end(), data)) {
      std::abort();
    }
  }
  return 0;
}
