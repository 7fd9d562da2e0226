/*
 * Picks the decoder for a packed format and runs it on open streams or from one file to another.
 * The caller supplies the working buffers, so they can serve several calls.
 */
#include <cstdio>

#include "shared/archive/decoders.h"

namespace dusk {

bool DecodePackedStream(PackedFormat format, PackedInput& in, UnpackedOutput& out,
                        DecoderBuffers& buffers) {
  switch (format) {
    case PackedFormat::kRle:
      return DecodeRleStream(in, out, buffers);
    case PackedFormat::kRecent:
      return DecodeRecentStream(in, out, buffers);
    case PackedFormat::kHuffman:
      return DecodeHuffmanStream(in, out, buffers);
  }
  return false;
}

bool DecodePackedFile(PackedFormat format, const std::string& packedPath,
                      const std::string& unpackedPath, DecoderBuffers& buffers) {
  FileInput in;
  // The input is opened first, so a missing packed file leaves an existing output untouched.
  if (!in.Open(packedPath)) return false;
  FileOutput out;
  if (!out.Create(unpackedPath)) return false;
  bool decoded = DecodePackedStream(format, in, out, buffers);
  // Closed on both outcomes and before any removal; a failed close counts as a failed decode.
  bool closed = out.Close();
  if (decoded && closed) return true;
  std::remove(unpackedPath.c_str());
  return false;
}

}  // namespace dusk
