#include "shared/archive/big_endian.h"
#include "shared/archive/decoders.h"
#include "shared/archive/output_block.h"

namespace dusk {
namespace {

constexpr int kRecentHeaderSize = 12;

void StartStream(StreamReader& reader, uint64_t position) {
  reader.position = position;
  reader.left = 0;
  reader.index = 0;
  reader.buffer[0] = 0;
  reader.buffer[kReadBlockSize] = 0;
}

// Refills an exhausted stream's buffer from the stream's own file position. False when the
// file ends before the stream does.
bool RefillStream(PackedInput& in, StreamReader& reader) {
  size_t got = in.ReadAt(reader.position, reader.buffer, kReadBlockSize);
  if (got == 0) return false;
  reader.position += got;
  reader.left = static_cast<int>(got);
  reader.index = 0;
  return true;
}

inline bool NextStreamByte(PackedInput& in, StreamReader& reader, uint8_t& byte) {
  if (reader.left == 0 && !RefillStream(in, reader)) return false;
  --reader.left;
  byte = reader.buffer[reader.index++];
  return true;
}

}  // namespace

// Each unpacked byte is the last byte put out (flag 1), or by a 2-bit selector a new literal
// (0) or one of the three bytes before the last (1, 2, 3). The history starts as zeros.
bool DecodeRecentStream(PackedInput& in, UnpackedOutput& out, DecoderBuffers& buffers) {
  OutputBlock block(buffers, out);
  uint8_t header[kRecentHeaderSize];
  if (in.ReadAt(0, header, kRecentHeaderSize) != kRecentHeaderSize) return false;
  uint32_t unpackedSize = ReadBigEndian32(header);
  uint64_t flagBytes = ReadBigEndian32(header + 4);
  uint64_t selectorBytes = ReadBigEndian32(header + 8);
  // 64-bit positions: stream lengths near 4 GiB must not wrap back into the file.
  StartStream(buffers.flags, kRecentHeaderSize);
  StartStream(buffers.selectors, kRecentHeaderSize + flagBytes);
  StartStream(buffers.literals, kRecentHeaderSize + flagBytes + selectorBytes);

  // h1 in the lowest byte, then h2, h3, h4; all start as 0.
  uint32_t history = 0;
  uint8_t flagByte = 0;
  int flagBitsLeft = 0;
  uint8_t selectorByte = 0;
  int selectorPairsLeft = 0;
  StreamReader& literals = buffers.literals;
  // The flag bits follow the data and cannot be predicted, so each byte is chosen without
  // branching on them; only stream refills branch.
  for (uint32_t produced = 0; produced < unpackedSize; ++produced) {
    if (flagBitsLeft == 0) {
      if (!NextStreamByte(in, buffers.flags, flagByte)) return false;
      flagBitsLeft = 8;
    }
    const uint32_t needsSelector = (flagByte >> 7) ^ 1u;
    flagByte = static_cast<uint8_t>(flagByte << 1);
    --flagBitsLeft;

    if (needsSelector && selectorPairsLeft == 0) {
      if (!NextStreamByte(in, buffers.selectors, selectorByte)) return false;
      selectorPairsLeft = 4;
    }
    const uint32_t selector = (selectorByte >> 6) * needsSelector;
    selectorByte = static_cast<uint8_t>(selectorByte << (2 * needsSelector));
    selectorPairsLeft -= static_cast<int>(needsSelector);

    const uint32_t isLiteral = needsSelector & (selector == 0);
    if (isLiteral && literals.left == 0 && !RefillStream(in, literals)) return false;
    // Read even when not wanted (the buffer has a spare byte for an exhausted reader); used
    // only for a literal, which always has a fresh byte here.
    const uint8_t literal = literals.buffer[literals.index];
    literals.index += static_cast<int>(isLiteral);
    literals.left -= static_cast<int>(isLiteral);

    const uint8_t fromHistory = static_cast<uint8_t>(history >> (8 * selector));
    const uint8_t byte = isLiteral ? literal : fromHistory;
    block.PutByte(byte);
    history = (history << 8) | byte;
  }
  return block.Finish();
}

}  // namespace dusk
