/*
 * Packs data in one named format, or tries each format of the lookup order and keeps the shortest
 * result.
 */
#include "tools/pack/encoders.h"

namespace dusk {

std::optional<std::vector<uint8_t>> EncodePacked(PackedFormat format,
                                                 std::span<const uint8_t> data) {
  switch (format) {
    case PackedFormat::kRle:
      return EncodeRle(data);
    case PackedFormat::kRecent:
      return EncodeRecent(data);
    case PackedFormat::kHuffman:
      return EncodeHuffman(data);
  }
  return std::nullopt;
}

PackedChoice EncodeSmallest(std::span<const uint8_t> data) {
  std::optional<PackedChoice> best;
  for (PackedFormat format : kPackedFormatsInLookupOrder) {
    std::optional<std::vector<uint8_t>> bytes = EncodePacked(format, data);
    // The strict comparison keeps the earlier format on a tie. A format that cannot hold the data,
    // as run-length cannot hold empty input, is passed over.
    if (bytes && (!best || bytes->size() < best->bytes.size())) {
      best = PackedChoice{format, std::move(*bytes)};
    }
  }
  return std::move(*best);  // the Huffman form always exists
}

}  // namespace dusk
