/*
 * Packs data as a row of independent chunks, each made of a two-byte big-endian length, 256
 * two-byte weights and the code bits. Each chunk is planned before any of it is written: the plan
 * counts the bytes, builds the tree from the counts and adds up the exact number of code bits. A
 * chunk that comes out too large can therefore be cut and planned again.
 */
#include <algorithm>

#include "shared/archive/huffman_tree.h"
#include "tools/pack/encoders.h"

namespace dusk {
namespace {

constexpr size_t kMaxChunkUnpacked = 60000;
constexpr size_t kMaxChunkPacked = 60000;  // weights and code bits, after the length field
constexpr size_t kWeightTableBytes = 512;
constexpr uint64_t kMaxCodeBits = (kMaxChunkPacked - kWeightTableBytes) * 8;

struct Code {
  uint32_t bits;
  int length;
};

// Codes of every symbol of the tree (length 0: no code). The tree's weights sum to at most
// 60,001, which keeps every code well within 32 bits.
void CollectCodes(const HuffmanTree& tree, Code codes[kHuffmanEndSymbol + 1]) {
  for (int symbol = 0; symbol <= kHuffmanEndSymbol; ++symbol) {
    uint32_t bits = 0;
    int length = 0;
    int node = symbol;
    while (node != tree.root && tree.parent[node] != kHuffmanNoNode) {
      int parent = tree.parent[node];
      // The walk climbs from the leaf to the root, so the first step met is the last bit of the
      // code and takes the lowest place. Branches 1, 1, 0 from the root down give the bits 110.
      if (tree.child[parent][1] == node) bits |= 1u << length;
      ++length;
      node = parent;
    }
    // A walk that ends below the root means the symbol is not in the tree.
    codes[symbol] = {bits, node == tree.root ? length : 0};
  }
}

struct ChunkPlan {
  uint16_t weights[kHuffmanByteSymbols];
  Code codes[kHuffmanEndSymbol + 1];
  uint64_t codeBits;
};

void PlanChunk(std::span<const uint8_t> chunk, HuffmanTree& tree, ChunkPlan& plan) {
  uint32_t counts[kHuffmanByteSymbols] = {};
  for (uint8_t byte : chunk) ++counts[byte];
  for (int value = 0; value < kHuffmanByteSymbols; ++value) {
    plan.weights[value] = static_cast<uint16_t>(counts[value]);
  }
  BuildHuffmanTree(plan.weights, tree);
  CollectCodes(tree, plan.codes);
  // The end symbol is written once per chunk, so its code is counted once.
  plan.codeBits = static_cast<uint64_t>(plan.codes[kHuffmanEndSymbol].length);
  for (int value = 0; value < kHuffmanByteSymbols; ++value) {
    plan.codeBits += uint64_t{counts[value]} * static_cast<uint64_t>(plan.codes[value].length);
  }
}

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Put(Code code) {
    pending_ = (pending_ << code.length) | code.bits;
    pendingBits_ += code.length;
    while (pendingBits_ >= 8) {
      pendingBits_ -= 8;
      // The cast drops bits already written, which stay above the pending ones.
      out_.push_back(static_cast<uint8_t>(pending_ >> pendingBits_));
    }
  }
  // Pads the last byte with zero bits.
  void Finish() {
    if (pendingBits_ > 0) out_.push_back(static_cast<uint8_t>(pending_ << (8 - pendingBits_)));
    pendingBits_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t pending_ = 0;
  int pendingBits_ = 0;
};

}  // namespace

std::vector<uint8_t> EncodeHuffman(std::span<const uint8_t> data) {
  std::vector<uint8_t> out;
  out.reserve(data.size() + data.size() / 16 + 1024);
  HuffmanTree tree;
  ChunkPlan plan;
  size_t at = 0;
  while (at < data.size()) {
    // Shrink the chunk until its code fits; data that does not compress needs a smaller one.
    size_t size = std::min(kMaxChunkUnpacked, data.size() - at);
    for (;;) {
      PlanChunk(data.subspan(at, size), tree, plan);
      if (plan.codeBits <= kMaxCodeBits) break;
      // Scales the size by allowed over needed bits and takes off one percent as a margin. With
      // 60,000 bytes needing 480,000 bits against 475,904 allowed, 59,488 would fit and 58,894 is
      // tried. The cap of size - 1 makes each round smaller, so the loop ends.
      size_t fitting = static_cast<size_t>(size * kMaxCodeBits / plan.codeBits);
      size = std::max<size_t>(1, std::min(size - 1, fitting - fitting / 100));
    }
    size_t chunkBytes = kWeightTableBytes + static_cast<size_t>((plan.codeBits + 7) / 8);
    out.push_back(static_cast<uint8_t>(chunkBytes >> 8));
    out.push_back(static_cast<uint8_t>(chunkBytes));
    for (uint16_t weight : plan.weights) {
      out.push_back(static_cast<uint8_t>(weight >> 8));
      out.push_back(static_cast<uint8_t>(weight));
    }
    BitWriter bits(out);
    for (uint8_t byte : data.subspan(at, size)) bits.Put(plan.codes[byte]);
    bits.Put(plan.codes[kHuffmanEndSymbol]);
    bits.Finish();
    at += size;
  }
  return out;
}

}  // namespace dusk
