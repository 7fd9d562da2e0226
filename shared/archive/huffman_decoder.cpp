#include <cstring>

#include "shared/archive/decoders.h"

namespace dusk {
namespace {

constexpr int kWeightTableSize = 2 * kHuffmanByteSymbols;
constexpr int kChunkLengthSize = 2;
constexpr int kSymbolBits = 9;  // code table entries: (length << 9) | symbol
// A 64-bit window read at any bit offset holds at least 57 bits: five table-length codes.
constexpr int kSymbolsPerWindow = 57 / kHuffmanPeekBits;

// Fills the code table below `node` (reached by `code` of `depth` bits): every bit pattern
// that starts with a leaf's code maps to that leaf and its code length. Patterns whose code is
// longer than the table, or that run into a broken link, stay 0 and take the bit-by-bit path.
void FillCodeTable(const HuffmanTree& tree, uint16_t* table, int node, int depth, uint32_t code) {
  for (int bit = 0; bit < 2; ++bit) {
    int child = tree.child[node][bit];
    int childDepth = depth + 1;
    uint32_t childCode = (code << 1) | static_cast<uint32_t>(bit);
    if (child >= node) continue;
    if (child <= kHuffmanEndSymbol) {
      int spare = kHuffmanPeekBits - childDepth;
      uint16_t entry = static_cast<uint16_t>((childDepth << kSymbolBits) | child);
      uint32_t begin = childCode << spare;
      uint32_t end = (childCode + 1) << spare;
      for (uint32_t i = begin; i < end; ++i) table[i] = entry;
    } else if (childDepth < kHuffmanPeekBits) {
      FillCodeTable(tree, table, child, childDepth, childCode);
    }
  }
}

inline uint64_t PeekBits64(const uint8_t* code, uint64_t bit) {
  uint64_t word;
  std::memcpy(&word, code + (bit >> 3), sizeof word);
  return __builtin_bswap64(word) << (bit & 7);
}

// Decodes one chunk (weights, then code bits) of `size` bytes in buffers.input into
// buffers.output. Returns the number of bytes unpacked, or -1 when the chunk is broken.
int DecodeChunk(DecoderBuffers& buffers, int size) {
  if (size <= kWeightTableSize) return -1;
  uint16_t weights[kHuffmanByteSymbols];
  for (int value = 0; value < kHuffmanByteSymbols; ++value) {
    weights[value] =
        static_cast<uint16_t>((buffers.input[2 * value] << 8) | buffers.input[2 * value + 1]);
  }
  HuffmanTree& tree = buffers.tree;
  BuildHuffmanTree(weights, tree);
  std::memset(buffers.codeTable, 0, sizeof buffers.codeTable);
  if (tree.root > kHuffmanEndSymbol && tree.root < kHuffmanNoNode) {
    FillCodeTable(tree, buffers.codeTable, tree.root, 0, 0);
  }

  const uint8_t* code = buffers.input + kWeightTableSize;
  const uint64_t totalBits = uint64_t(size - kWeightTableSize) * 8;
  uint64_t bit = 0;
  int produced = 0;
  for (;;) {
    // A window of at least 57 bits holds five codes of table length: decode them without
    // reloading. A code too long for the table, or one reaching past the last code bit, goes
    // bit by bit below.
    uint64_t window = PeekBits64(code, bit);
    bool slow = false;
    for (int k = 0; k < kSymbolsPerWindow; ++k) {
      uint16_t entry = buffers.codeTable[window >> (64 - kHuffmanPeekBits)];
      int length = entry >> kSymbolBits;
      if (length == 0 || bit + static_cast<uint64_t>(length) > totalBits) {
        slow = true;
        break;
      }
      window <<= length;
      bit += static_cast<uint64_t>(length);
      int symbol = entry & ((1 << kSymbolBits) - 1);
      if (symbol == kHuffmanEndSymbol) return produced;
      if (produced == kChunkBlockSize) return -1;
      buffers.output[produced++] = static_cast<uint8_t>(symbol);
    }
    if (!slow) continue;

    int node = tree.root;
    for (;;) {
      if (bit >= totalBits) return -1;
      int b = (code[bit >> 3] >> (7 - (bit & 7))) & 1;
      ++bit;
      int child = tree.child[node][b];
      if (child >= node) return -1;
      if (child > kHuffmanEndSymbol) {
        node = child;
        continue;
      }
      if (child == kHuffmanEndSymbol) return produced;
      if (produced == kChunkBlockSize) return -1;
      buffers.output[produced++] = static_cast<uint8_t>(child);
      break;
    }
  }
}

}  // namespace

// A sequence of chunks, each a 2-byte length C, 256 byte weights and the code bits ending
// with the end-of-chunk symbol. The file ends where the next length would start.
bool DecodeHuffmanStream(PackedInput& in, UnpackedOutput& out, DecoderBuffers& buffers) {
  buffers.outputFill = 0;
  uint64_t position = 0;
  for (;;) {
    uint8_t lengthBytes[kChunkLengthSize];
    size_t got = in.ReadAt(position, lengthBytes, kChunkLengthSize);
    if (got == 0) return true;
    if (got != kChunkLengthSize) return false;  // a stray last byte is no chunk length
    position += kChunkLengthSize;
    int size = (lengthBytes[0] << 8) | lengthBytes[1];
    if (size <= kWeightTableSize || size > kChunkBlockSize) return false;
    // A chunk cut short would be decoded from old buffer bytes: refuse it.
    if (in.ReadAt(position, buffers.input, static_cast<size_t>(size)) !=
        static_cast<size_t>(size)) {
      return false;
    }
    position += static_cast<uint64_t>(size);
    std::memset(buffers.input + size, 0, kBitPeekPadding);
    int produced = DecodeChunk(buffers, size);
    if (produced < 0) return false;
    if (produced > 0 && !out.Write(buffers.output, static_cast<size_t>(produced))) return false;
  }
}

}  // namespace dusk
