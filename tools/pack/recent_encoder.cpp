/*
 * Packs data into one flag bit per byte, a two-bit selector for each byte that differs from the
 * one before, and the literals, behind three big-endian sizes: unpacked data, flags and selectors.
 * The literals come last and have no size field.
 */
#include "shared/archive/big_endian.h"
#include "tools/pack/encoders.h"

namespace dusk {

std::vector<uint8_t> EncodeRecent(std::span<const uint8_t> data) {
  std::vector<uint8_t> flags((data.size() + 7) / 8, 0);
  std::vector<uint8_t> selectors;
  std::vector<uint8_t> literals;
  selectors.reserve(data.size() / 4 + 1);
  literals.reserve(data.size());
  size_t selectorCount = 0;
  uint8_t history[4] = {0, 0, 0, 0};  // last byte first; the decoder starts with zeros too
  for (size_t i = 0; i < data.size(); ++i) {
    const uint8_t byte = data[i];
    if (byte == history[0]) {
      flags[i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
    } else {
      int selector = 0;
      for (int back = 1; back < 4; ++back) {
        if (byte == history[back]) {
          selector = back;
          break;
        }
      }
      if (selectorCount % 4 == 0) selectors.push_back(0);
      // Four selectors share a byte, the first in the top two bits: selectors 1, 0, 3 give 01 00
      // 11 00, or 0x4C.
      selectors.back() |= static_cast<uint8_t>(selector << (6 - 2 * (selectorCount % 4)));
      ++selectorCount;
      if (selector == 0) literals.push_back(byte);
    }
    // The history moves on for repeated bytes too, so it can hold the same value several times.
    history[3] = history[2];
    history[2] = history[1];
    history[1] = history[0];
    history[0] = byte;
  }

  std::vector<uint8_t> out;
  out.reserve(12 + flags.size() + selectors.size() + literals.size());
  AppendBigEndian32(out, static_cast<uint32_t>(data.size()));
  AppendBigEndian32(out, static_cast<uint32_t>(flags.size()));
  AppendBigEndian32(out, static_cast<uint32_t>(selectors.size()));
  out.insert(out.end(), flags.begin(), flags.end());
  out.insert(out.end(), selectors.begin(), selectors.end());
  out.insert(out.end(), literals.begin(), literals.end());
  return out;
}

}  // namespace dusk
