#pragma once
// Deterministic sample files for the packing tests and benchmarks: pictures and sounds like the
// game's, and the awkward cases (runs, noise, skewed byte counts).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace dusk::sample {

using Bytes = std::vector<uint8_t>;

inline Bytes Noise(size_t size, uint32_t seed = 1) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random() >> 24);
  return bytes;
}

// A 24-bit picture: a transparent key-colour background, shaded blocks, gradients and a little
// grain, row by row like the pixel rows of a bitmap file.
inline Bytes Picture(int width, int height, uint32_t seed = 2) {
  std::mt19937 random(seed);
  Bytes bytes;
  bytes.reserve(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t b = 0x45, g = 0x33, r = 0x1F;  // the colour key
      int cellX = x % 64, cellY = y % 64;
      if (cellX > 8 && cellX < 56 && cellY > 8 && cellY < 56) {
        int shade = (cellX + cellY) * 2 + static_cast<int>(random() % 4);
        b = static_cast<uint8_t>(40 + shade / 2);
        g = static_cast<uint8_t>(60 + shade);
        r = static_cast<uint8_t>(90 + (x / 64) * 9);
      }
      bytes.push_back(b);
      bytes.push_back(g);
      bytes.push_back(r);
    }
  }
  return bytes;
}

// 16-bit little-endian mono samples: decaying tones over noise, with stretches of silence.
inline Bytes Sound(size_t samples, uint32_t seed = 3) {
  std::mt19937 random(seed);
  Bytes bytes;
  bytes.reserve(samples * 2);
  for (size_t i = 0; i < samples; ++i) {
    size_t phase = i % 22050;
    double value = 0;
    if (phase < 15000) {
      double envelope = std::exp(-static_cast<double>(phase) / 4000.0);
      value = envelope * (9000 * std::sin(i * 0.031) + 4000 * std::sin(i * 0.117)) +
              envelope * static_cast<double>(static_cast<int>(random() % 2001) - 1000);
    }
    int16_t sample = static_cast<int16_t>(value);
    bytes.push_back(static_cast<uint8_t>(sample & 0xFF));
    bytes.push_back(static_cast<uint8_t>((sample >> 8) & 0xFF));
  }
  return bytes;
}

// Byte k appears about 2^k times (k < 16): Huffman codes far longer than 11 bits.
inline Bytes Skewed(uint32_t seed = 4) {
  Bytes bytes;
  for (int k = 0; k < 16; ++k) bytes.insert(bytes.end(), size_t{1} << k, static_cast<uint8_t>(k));
  std::shuffle(bytes.begin(), bytes.end(), std::mt19937(seed));
  return bytes;
}

}  // namespace dusk::sample
