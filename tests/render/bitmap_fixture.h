/*
 * Builds a complete BMP file in memory and can write it to disk. The one-colour helper passes a
 * constant function to the file writer, which gets its bytes from the in-memory builder. Nothing
 * is shared between calls, and a stream that fails to open or write is not reported.
 */
#pragma once
// Small Windows bitmaps made by the tests: 24-bit, bottom-up rows, filled by a function of
// the pixel position that returns 0xRRGGBB.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace dusk::testing {

inline std::vector<std::uint8_t> MakeBitmap24(int width, int height,
                                              const std::function<std::uint32_t(int, int)>& rgbAt) {
  // BMP rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
  const int rowBytes = (width * 3 + 3) & ~3;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes * height);
  std::vector<std::uint8_t> file(54 + dataSize, 0);
  // Stores the value lowest byte first, as BMP headers need, whatever the host's byte order.
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<std::uint32_t>(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  // Planes and bit depth are 16-bit fields; their high bytes stay zero from the vector's fill.
  file[26] = 1;
  file[28] = 24;
  put32(34, dataSize);
  for (int y = 0; y < height; ++y) {
    // Row y = 0 goes last in the file: with height 4 it lands in stored row 3.
    std::uint8_t* row = &file[54 + static_cast<std::size_t>(height - 1 - y) * rowBytes];
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = rgbAt(x, y);
      row[x * 3 + 0] = static_cast<std::uint8_t>(rgb);
      row[x * 3 + 1] = static_cast<std::uint8_t>(rgb >> 8);
      row[x * 3 + 2] = static_cast<std::uint8_t>(rgb >> 16);
    }
  }
  return file;
}

inline void WriteBitmap24(const std::filesystem::path& path, int width, int height,
                          const std::function<std::uint32_t(int, int)>& rgbAt) {
  const std::vector<std::uint8_t> bytes = MakeBitmap24(width, height, rgbAt);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A sheet of the given size in one colour.
inline void WriteSolidBitmap(const std::filesystem::path& path, int width, int height,
                             std::uint32_t rgb) {
  WriteBitmap24(path, width, height, [rgb](int, int) { return rgb; });
}

}  // namespace dusk::testing
