#pragma once
// The three decoders of packed archive entries, over any packed input and unpacked output.
// They allocate nothing: every byte goes through the fixed blocks of DecoderBuffers.
// Each returns false on a packed file that is cut short or inconsistent, and the run-length and
// recent-byte decoders also on an empty one (a Huffman file with no chunks is an empty file);
// the bytes written before a failure are meaningless and the caller throws them away.

#include <cstdint>

#include "shared/archive/huffman_tree.h"
#include "shared/archive/packed_format.h"
#include "shared/archive/packed_io.h"

namespace dusk {

inline constexpr int kReadBlockSize = 10000;   // run-length reads and stream refills
inline constexpr int kWriteBlockSize = 10000;  // the output block is written in these steps
inline constexpr int kChunkBlockSize = 60000;  // one Huffman chunk, packed or unpacked
// Zero bytes after a Huffman chunk's code, so the decoder may look 8 bytes ahead.
inline constexpr int kBitPeekPadding = 8;
// Codes up to this many bits are decoded with one table look-up.
inline constexpr int kHuffmanPeekBits = 11;

// One of the three streams of the recent-byte format, read ahead in blocks of its own.
struct StreamReader {
  uint64_t position;                   // next file offset to read from
  int left;                            // bytes of the buffer not yet used
  int index;                           // next byte of the buffer
  uint8_t buffer[kReadBlockSize + 1];  // one spare byte: see the recent-byte decoder
};

struct DecoderBuffers {
  uint8_t input[kChunkBlockSize + kBitPeekPadding];
  uint8_t output[kChunkBlockSize];
  int outputFill;
  StreamReader flags;
  StreamReader selectors;
  StreamReader literals;
  HuffmanTree tree;
  // Per peeked bit pattern: (code length << 9) | symbol, or 0 when the code is longer.
  uint16_t codeTable[1 << kHuffmanPeekBits];
};

// Run-length format (".af").
bool DecodeRleStream(PackedInput& in, UnpackedOutput& out, DecoderBuffers& buffers);
// Recent-byte format (".af2").
bool DecodeRecentStream(PackedInput& in, UnpackedOutput& out, DecoderBuffers& buffers);
// Huffman format (".af3"). A file with no chunks unpacks to nothing, successfully.
bool DecodeHuffmanStream(PackedInput& in, UnpackedOutput& out, DecoderBuffers& buffers);

bool DecodePackedStream(PackedFormat format, PackedInput& in, UnpackedOutput& out,
                        DecoderBuffers& buffers);

// Unpacks the file packedPath into unpackedPath (created or truncated). On failure the
// unpacked file is removed.
bool DecodePackedFile(PackedFormat format, const std::string& packedPath,
                      const std::string& unpackedPath, DecoderBuffers& buffers);

}  // namespace dusk
