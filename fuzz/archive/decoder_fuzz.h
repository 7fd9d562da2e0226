#pragma once
// Runs one decoder over the fuzzer's bytes. Whatever the bytes, it must end (libFuzzer's
// timeout catches a hang) without touching memory outside its buffers (the sanitizers).

#include <cstddef>
#include <cstdint>
#include <memory>

#include "shared/archive/decoders.h"

namespace dusk {

inline int FuzzDecoder(PackedFormat format, const uint8_t* data, size_t size) {
  static const std::unique_ptr<DecoderBuffers> buffers = std::make_unique<DecoderBuffers>();
  MemoryInput in({data, size});
  CountingOutput out;
  DecodePackedStream(format, in, out, *buffers);
  return 0;
}

}  // namespace dusk
