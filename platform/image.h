#pragma once
// A decoded picture in memory: 32-bit ARGB pixels, row by row from the top.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dusk {

// The colour that is transparent in every texture: opaque red 0x1F, green 0x33, blue 0x45.
inline constexpr std::uint32_t kColourKey = 0xFF1F3345u;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB
};

// Reads a Windows bitmap file: uncompressed 1, 4, 8, 16, 24 or 32 bits per pixel, bottom-up
// or top-down. Pixels of the colour key become fully transparent (0), every other pixel
// opaque. False (with `out` empty) when the file is missing, cut short, compressed, or larger
// than any texture the game uses. Safe to call on any thread.
bool LoadBmpImage(const std::string& path, Image& out);

// The same from bytes in memory.
bool DecodeBmpImage(const void* bytes, std::size_t size, Image& out);

}  // namespace dusk
