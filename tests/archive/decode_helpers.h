#pragma once
// Decodes packed bytes in memory for the archive tests.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "shared/archive/decoders.h"

namespace dusk {

using Bytes = std::vector<uint8_t>;

// The unpacked bytes, or nullopt when the decoder reports failure.
inline std::optional<Bytes> DecodeBytes(PackedFormat format, const Bytes& packed) {
  auto buffers = std::make_unique<DecoderBuffers>();
  MemoryInput in(packed);
  MemoryOutput out;
  if (!DecodePackedStream(format, in, out, *buffers)) return std::nullopt;
  return out.bytes;
}

inline Bytes Repeat(uint8_t value, size_t count) { return Bytes(count, value); }

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace dusk
