/*
 * Runs the decoder for PackedFormat::kRecent over the fuzzer's bytes through FuzzDecoder.
 */
#include "fuzz/archive/decoder_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return dusk::FuzzDecoder(dusk::PackedFormat::kRecent, data, size);
}
