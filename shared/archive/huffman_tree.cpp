#include "shared/archive/huffman_tree.h"

namespace dusk {

void BuildHuffmanTree(const uint16_t weights[kHuffmanByteSymbols], HuffmanTree& tree) {
  for (int node = 0; node < kHuffmanNodeSlots; ++node) {
    tree.weight[node] = 0;
    tree.parent[node] = kHuffmanNoNode;
    tree.child[node][0] = kHuffmanNoNode;
    tree.child[node][1] = kHuffmanNoNode;
  }
  tree.weight[kHuffmanNoNode] = kHuffmanWeightLimit;
  for (int value = 0; value < kHuffmanByteSymbols; ++value) tree.weight[value] = weights[value];
  tree.weight[kHuffmanEndSymbol] = 1;
  tree.nodeCount = kHuffmanEndSymbol + 1;

  // The nodes still taking part, in descending node number: scanning them in this order with a
  // strict "lighter than" makes every tie go to the higher node number.
  uint16_t active[kHuffmanNodeSlots];
  int activeCount = 0;
  for (int node = kHuffmanEndSymbol; node >= 0; --node) {
    if (tree.weight[node] > 0) active[activeCount++] = static_cast<uint16_t>(node);
  }

  for (;;) {
    int m1 = kHuffmanNoNode;
    int m2 = kHuffmanNoNode;
    int at1 = -1;
    int at2 = -1;
    for (int i = 0; i < activeCount; ++i) {
      int node = active[i];
      if (tree.weight[node] < tree.weight[m1]) {
        m2 = m1;
        at2 = at1;
        m1 = node;
        at1 = i;
      } else if (tree.weight[node] < tree.weight[m2]) {
        m2 = node;
        at2 = i;
      }
    }
    if (m2 == kHuffmanNoNode) {
      tree.root = m1;
      return;
    }
    int made = tree.nodeCount++;
    tree.weight[made] = tree.weight[m1] + tree.weight[m2];
    tree.child[made][0] = static_cast<uint16_t>(m1);
    tree.child[made][1] = static_cast<uint16_t>(m2);
    tree.parent[m1] = static_cast<uint16_t>(made);
    tree.parent[m2] = static_cast<uint16_t>(made);

    // Drop m1 and m2 from the active list, keeping its order, and put the new node (the highest
    // number so far) at its front: entries before the first removed one move up by one, those
    // between the two stay, those after the second move down by one.
    int first = at1 < at2 ? at1 : at2;
    int second = at1 < at2 ? at2 : at1;
    for (int i = second + 1; i < activeCount; ++i) active[i - 1] = active[i];
    for (int i = first - 1; i >= 0; --i) active[i + 1] = active[i];
    active[0] = static_cast<uint16_t>(made);
    --activeCount;
  }
}

}  // namespace dusk
