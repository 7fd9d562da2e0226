#pragma once
// The code tree of one Huffman chunk, built from its 256 byte weights. The packer builds the
// very same tree as the decoder, so both share this builder.

#include <cstdint>

namespace dusk {

inline constexpr int kHuffmanByteSymbols = 256;
inline constexpr int kHuffmanEndSymbol = 256;  // ends a chunk; always weight 1
// 257 leaves, up to 256 inner nodes, and one slot standing for "no node".
inline constexpr int kHuffmanNoNode = 513;
inline constexpr int kHuffmanNodeSlots = 514;
// Weights of this size or more are never picked by the builder.
inline constexpr int32_t kHuffmanWeightLimit = 65536;

struct HuffmanTree {
  int32_t weight[kHuffmanNodeSlots];
  uint16_t parent[kHuffmanNodeSlots];
  uint16_t child[kHuffmanNodeSlots][2];  // child for bit 0 and bit 1; kHuffmanNoNode on leaves
  int root;                              // kHuffmanNoNode when nothing could be picked
  int nodeCount;                         // node numbers in use: 0 .. nodeCount - 1
};

// Builds the tree: repeatedly joins the two lightest nodes (ties to the higher node number),
// the lighter one as the child for bit 0. Byte values of weight 0 get no code.
void BuildHuffmanTree(const uint16_t weights[kHuffmanByteSymbols], HuffmanTree& tree);

}  // namespace dusk
