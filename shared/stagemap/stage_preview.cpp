#include "shared/stagemap/stage_preview.h"

#include <memory>

#include "shared/files/file_block.h"

namespace dusk {
namespace {

constexpr int kPreviewSide = 256;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

// Pixels are stored blue, green, red, 0.
constexpr std::array<std::uint8_t, 4> kSolidPixel = {15, 200, 30, 0};
// The texture colour key 0xFF1F3345: transparent when the game loads the picture.
constexpr std::array<std::uint8_t, 4> kBackgroundPixel = {69, 51, 31, 0};

void Put16(std::uint8_t* at, std::uint16_t value) {
  at[0] = value & 0xFF;
  at[1] = value >> 8;
}

void Put32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = (value >> (8 * i)) & 0xFF;
}

void WriteHeader(std::uint8_t* h) {
  h[0] = 'B';
  h[1] = 'M';
  Put32(h + 2, kPreviewFileSize);
  Put16(h + 6, 0);
  Put16(h + 8, 0);
  Put32(h + 10, kPreviewHeaderSize);
  Put32(h + 14, 40);  // BITMAPINFOHEADER
  Put32(h + 18, kPreviewSide);
  Put32(h + 22, kPreviewSide);  // positive: the bottom row comes first
  Put16(h + 26, 1);             // planes
  Put16(h + 28, 32);            // bits per pixel
  Put32(h + 30, 0);             // no compression
  Put32(h + 34, 0);             // image size left to the reader
  Put32(h + 38, kPixelsPerMetre);
  Put32(h + 42, kPixelsPerMetre);
  Put32(h + 46, 0);  // colours used
  Put32(h + 50, 0);  // important colours
}

}  // namespace

void BuildStagePreview(const StageMap& map, StagePreviewImage& image) {
  WriteHeader(image.data());
  std::uint8_t* pixel = image.data() + kPreviewHeaderSize;
  for (int y = kPreviewSide - 1; y >= 0; --y) {
    for (int x = 0; x < kPreviewSide; ++x) {
      bool solid = ChipAt(map, x, y) != 0 && x <= map.width && y <= map.height;
      const auto& colour = solid ? kSolidPixel : kBackgroundPixel;
      for (std::uint8_t channel : colour) *pixel++ = channel;
    }
  }
}

bool WriteStagePreview(const std::filesystem::path& path, const StageMap& map) {
  auto image = std::make_unique<StagePreviewImage>();
  BuildStagePreview(map, *image);
  return WriteFileReplacing(path, image->data(), image->size());
}

}  // namespace dusk
