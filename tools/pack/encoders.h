#pragma once
// The packers for the three formats: each writes exactly what its decoder reads back.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "shared/archive/packed_format.h"

namespace dusk {

// Run-length format. Any non-empty input can be packed; an empty one cannot (the decoder
// reads at least one byte), so it gives nullopt.
std::optional<std::vector<uint8_t>> EncodeRle(std::span<const uint8_t> data);

// Recent-byte format: a byte equal to the last one is a 1 flag; otherwise a selector names
// one of the three bytes before it, or a new literal.
std::vector<uint8_t> EncodeRecent(std::span<const uint8_t> data);

// Huffman format in chunks of at most 60,000 unpacked bytes and at most 60,000 bytes after
// each length field; a chunk that would not fit is made smaller.
std::vector<uint8_t> EncodeHuffman(std::span<const uint8_t> data);

std::optional<std::vector<uint8_t>> EncodePacked(PackedFormat format,
                                                 std::span<const uint8_t> data);

struct PackedChoice {
  PackedFormat format;
  std::vector<uint8_t> bytes;
};

// The smallest of the three packed forms; on equal sizes the one looked up first.
PackedChoice EncodeSmallest(std::span<const uint8_t> data);

}  // namespace dusk
