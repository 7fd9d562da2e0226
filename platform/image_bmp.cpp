/*
 * Turns the bytes of a Windows bitmap into ARGB pixels, from memory or from a file read whole
 * first. The header step rejects unsupported layouts and sizes; the decoder then checks that the
 * pixel rows and any palette lie inside the buffer before it fills the picture, so the pixel loop
 * reads without further checks. Colours go through one keying step that makes them opaque or
 * clears them to 0. No state is kept between calls.
 */
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/image.h"
#include "shared/files/regular_file.h"

namespace dusk {
namespace {

// Larger pictures than this are refused rather than allocated: no texture of the game comes
// near it, and a hostile header must not ask for gigabytes.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 16 * 1024 * 1024;
// The largest accepted picture, 16 Mi pixels of 32 bits, needs 64 MiB of rows, well under this.
constexpr std::size_t kMaxFileBytes = 256u * 1024 * 1024;

constexpr std::uint32_t kCompressionRgb = 0;
constexpr std::uint32_t kCompressionBitfields = 3;

// A view of the caller's buffer, which must outlive it. The readers are little-endian and check
// nothing themselves, so Has must have covered the range first.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Has(std::size_t at, std::size_t count) const {
    // Subtracting after the first test cannot wrap, whereas at + count could.
    return at <= size_ && count <= size_ - at;
  }
  std::uint32_t U16(std::size_t at) const { return data_[at] | (data_[at + 1] << 8); }
  std::uint32_t U32(std::size_t at) const {
    return data_[at] | (data_[at + 1] << 8) | (data_[at + 2] << 16) |
           (static_cast<std::uint32_t>(data_[at + 3]) << 24);
  }
  std::uint8_t At(std::size_t at) const { return data_[at]; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// One colour channel described by a bit mask, scaled to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;

  explicit Channel(std::uint32_t m) : mask(m) {
    // An empty mask leaves max at 0, which Read turns into 0 instead of dividing by it.
    if (!m) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  std::uint32_t Read(std::uint32_t pixel) const {
    // With mask 0x7C00 the shift is 10 and max 31, so a field of 31 gives 255 and 16 gives 131.
    return max ? ((pixel & mask) >> shift) * 255 / max : 0;
  }
};

struct Header {
  std::int64_t width = 0;
  std::int64_t height = 0;  // positive
  bool topDown = false;
  int bitsPerPixel = 0;
  std::uint32_t compression = kCompressionRgb;
  std::uint32_t paletteAt = 0;
  int paletteEntrySize = 4;
  std::uint32_t paletteCount = 0;
  std::uint32_t redMask = 0, greenMask = 0, blueMask = 0;
};

bool ReadHeader(const Bytes& in, Header& h) {
  if (!in.Has(0, 18) || in.At(0) != 'B' || in.At(1) != 'M') return false;
  const std::uint32_t infoSize = in.U32(14);
  if (infoSize == 12) {  // the old core header: 16-bit sizes, three-byte palette entries
    if (!in.Has(14, 12)) return false;
    h.width = in.U16(18);
    h.height = in.U16(20);
    h.bitsPerPixel = static_cast<int>(in.U16(24));
    h.paletteEntrySize = 3;
  } else if (infoSize >= 40) {
    if (!in.Has(14, 40)) return false;
    h.width = static_cast<std::int32_t>(in.U32(18));
    const auto height = static_cast<std::int32_t>(in.U32(22));
    h.topDown = height < 0;
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    h.height = h.topDown ? -static_cast<std::int64_t>(height) : height;
    h.bitsPerPixel = static_cast<int>(in.U16(28));
    h.compression = in.U32(30);
    h.paletteCount = in.U32(46);
    if (h.compression == kCompressionBitfields) {
      // The masks follow the 40-byte header, inside it from version 4 on.
      if (!in.Has(54, 12)) return false;
      h.redMask = in.U32(54);
      h.greenMask = in.U32(58);
      h.blueMask = in.U32(62);
    }
  } else {
    return false;
  }
  h.paletteAt = 14 + infoSize + (infoSize == 40 && h.compression == kCompressionBitfields ? 12 : 0);
  // Both limits count: 16384 by 1024 is exactly kMaxPixels and passes, one row more fails. The
  // sides also fit an int afterwards.
  if (h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide ||
      h.width * h.height > kMaxPixels)
    return false;
  if (h.compression != kCompressionRgb &&
      !(h.compression == kCompressionBitfields && (h.bitsPerPixel == 16 || h.bitsPerPixel == 32)))
    return false;
  switch (h.bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: return true;
    default: return false;
  }
}

// Opaque ARGB, or 0 for the colour key: bitmaps carry no meaningful alpha.
std::uint32_t Keyed(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  // Compared without alpha, so opaque black stays 0xFF000000 and only the key becomes 0.
  const std::uint32_t rgb = (r << 16) | (g << 8) | b;
  return rgb == (kColourKey & 0x00FFFFFFu) ? 0u : (rgb | 0xFF000000u);
}

bool Decode(const Bytes& in, std::size_t size, Image& out) {
  Header h;
  if (!ReadHeader(in, h)) return false;
  const std::uint32_t pixelsAt = in.U32(10);
  // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, giving 12 bytes for 9 of data.
  const std::int64_t rowBytes = ((h.width * h.bitsPerPixel + 31) / 32) * 4;
  if (pixelsAt > size || static_cast<std::uint64_t>(rowBytes * h.height) > size - pixelsAt)
    return false;

  // Indices past the stored entries stay 0, so they decode as transparent.
  std::uint32_t palette[256] = {};
  if (h.bitsPerPixel <= 8) {
    const std::uint32_t maxEntries = 1u << h.bitsPerPixel;
    // A count of 0 or one too large means the full table, 16 entries at 4 bits per pixel.
    const std::uint32_t entries =
        h.paletteCount == 0 || h.paletteCount > maxEntries ? maxEntries : h.paletteCount;
    if (!in.Has(h.paletteAt, static_cast<std::size_t>(entries) * h.paletteEntrySize)) return false;
    for (std::uint32_t i = 0; i < entries; ++i) {
      const std::size_t at = h.paletteAt + static_cast<std::size_t>(i) * h.paletteEntrySize;
      // Entries are stored blue, green, red. Keying here spares indexed pixels the comparison.
      palette[i] = Keyed(in.At(at + 2), in.At(at + 1), in.At(at));
    }
  }
  const bool masked = h.compression == kCompressionBitfields;
  // Without masks of their own, 16-bit pixels are read as five bits per channel and 32-bit ones as
  // 0x00RRGGBB.
  const Channel red(masked ? h.redMask : (h.bitsPerPixel == 16 ? 0x7C00u : 0x00FF0000u));
  const Channel green(masked ? h.greenMask : (h.bitsPerPixel == 16 ? 0x03E0u : 0x0000FF00u));
  const Channel blue(masked ? h.blueMask : (h.bitsPerPixel == 16 ? 0x001Fu : 0x000000FFu));

  out.width = static_cast<int>(h.width);
  out.height = static_cast<int>(h.height);
  out.pixels.assign(static_cast<std::size_t>(h.width * h.height), 0);
  for (std::int64_t y = 0; y < h.height; ++y) {
    // Output runs from the top, so a bottom-up file of height 10 supplies row 9 first.
    const std::int64_t sourceRow = h.topDown ? y : h.height - 1 - y;
    const std::size_t row = pixelsAt + static_cast<std::size_t>(sourceRow * rowBytes);
    std::uint32_t* target = &out.pixels[static_cast<std::size_t>(y * h.width)];
    for (std::int64_t x = 0; x < h.width; ++x) {
      std::uint32_t argb = 0;
      switch (h.bitsPerPixel) {
        case 1: case 4: case 8: {
          const std::int64_t bit = x * h.bitsPerPixel;
          const std::uint8_t byte = in.At(row + static_cast<std::size_t>(bit / 8));
          // The leftmost pixel sits in the highest bits: at 4 bits, x = 2 starts at bit 8, so byte
          // 1 with shift 4, and x = 3 takes the same byte with shift 0.
          const int shift = 8 - h.bitsPerPixel - static_cast<int>(bit % 8);
          argb = palette[(byte >> shift) & ((1u << h.bitsPerPixel) - 1)];
          break;
        }
        case 16: {
          const std::uint32_t p = in.U16(row + static_cast<std::size_t>(x * 2));
          argb = Keyed(red.Read(p), green.Read(p), blue.Read(p));
          break;
        }
        case 24: {
          const std::size_t at = row + static_cast<std::size_t>(x * 3);
          argb = Keyed(in.At(at + 2), in.At(at + 1), in.At(at));
          break;
        }
        default: {
          const std::uint32_t p = in.U32(row + static_cast<std::size_t>(x * 4));
          argb = Keyed(red.Read(p), green.Read(p), blue.Read(p));
          break;
        }
      }
      target[x] = argb;
    }
  }
  return true;
}

}  // namespace

bool DecodeBmpImage(const void* bytes, std::size_t size, Image& out) {
  // Emptied before the null test, so that a failure never leaves an earlier picture behind.
  out = Image{};
  if (!bytes) return false;
  if (Decode(Bytes(static_cast<const std::uint8_t*>(bytes), size), size, out)) return true;
  out = Image{};
  return false;
}

bool LoadBmpImage(const std::string& path, Image& out) {
  out = Image{};
  std::vector<std::uint8_t> bytes;
  if (!ReadRegularFile(path, kMaxFileBytes, bytes, nullptr) || bytes.empty()) return false;
  return DecodeBmpImage(bytes.data(), bytes.size(), out);
}

}  // namespace dusk
