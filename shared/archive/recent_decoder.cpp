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
}

// Next byte of one stream, refilling its own buffer from its own file position. False when
// the file ends before the stream does.
inline bool NextStreamByte(PackedInput& in, StreamReader& reader, uint8_t& byte) {
  if (reader.left == 0) {
    size_t got = in.ReadAt(reader.position, reader.buffer, kReadBlockSize);
    if (got == 0) return false;
    reader.position += got;
    reader.left = static_cast<int>(got);
    reader.index = 0;
  }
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

  uint8_t history[4] = {0, 0, 0, 0};  // h1 (last put out), h2, h3, h4
  uint8_t flagByte = 0;
  int flagBitsLeft = 0;
  uint8_t selectorByte = 0;
  int selectorPairsLeft = 0;
  for (uint32_t produced = 0; produced < unpackedSize; ++produced) {
    if (flagBitsLeft == 0) {
      if (!NextStreamByte(in, buffers.flags, flagByte)) return false;
      flagBitsLeft = 8;
    }
    bool repeat = (flagByte & 0x80) != 0;
    flagByte = static_cast<uint8_t>(flagByte << 1);
    --flagBitsLeft;

    uint8_t byte = history[0];
    if (!repeat) {
      if (selectorPairsLeft == 0) {
        if (!NextStreamByte(in, buffers.selectors, selectorByte)) return false;
        selectorPairsLeft = 4;
      }
      int selector = selectorByte >> 6;
      selectorByte = static_cast<uint8_t>(selectorByte << 2);
      --selectorPairsLeft;
      if (selector == 0) {
        if (!NextStreamByte(in, buffers.literals, byte)) return false;
      } else {
        byte = history[selector];
      }
    }
    block.Put(byte);
    history[3] = history[2];
    history[2] = history[1];
    history[1] = history[0];
    history[0] = byte;
  }
  return block.Finish();
}

}  // namespace dusk
