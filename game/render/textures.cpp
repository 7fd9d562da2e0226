/*
 * Loads pictures into the Renderer's texture slots and notes which of their 32 x 32 cells are
 * fully opaque or empty. Groups load in two steps: ReadTextureGroup only decodes files and needs
 * no Renderer, then InstallTextureGroup moves the pictures onto the device. Both steps walk the
 * same file table. Single pictures go through LoadTexture, and both ways end in InstallTexture,
 * which keeps the decoded image so that RestoreDevice can upload it again.
 */
#include "game/render/textures.h"

#include <utility>

namespace dusk {
namespace {

// A null file name ends each table; the slot beside it is never used.
constexpr TextureGroupEntry kGroup0[] = {
    {"font32.bmp", kTextureLargeFont},
    {"font16.bmp", kTextureSmallFont},
    {nullptr, kTextureLargeFont},
};
constexpr TextureGroupEntry kGroup1[] = {
    {"自機.bmp", kTexturePlayerShip},
    {"MAPCHIP.bmp", kTextureMapChips},
    {"BAR.bmp", kTextureBar},
    {"enemy&item.bmp", kTextureEnemies},
    {nullptr, kTexturePlayerShip},
};

// Screen sets: the title pictures and the ending pictures, by screen slot.
constexpr const char* kScreenSet0[] = {"title0.bmp", "title1.bmp", "tiltemoji.bmp", "logo.bmp"};
constexpr const char* kScreenSet1[] = {"ending.bmp", "ending2.bmp"};

constexpr int kCell = 32;

// Cells are numbered row by row: in a 256-wide sheet, texel (40, 70) belongs to cell 2 * 8 + 1 =
// 17. Texels beyond the last whole cell are ignored. The bits are then replaced in place by
// CellCoverage values, 3 (both kinds seen) becoming kCellMixed.
std::vector<std::uint8_t> FindCellCoverage(const Image& image) {
  const int columns = image.width / kCell, rows = image.height / kCell;
  // Per cell: bit 0 set when an opaque texel was seen, bit 1 when a transparent one was.
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(columns * rows), 0);
  for (int y = 0; y < rows * kCell; ++y)
    for (int x = 0; x < columns * kCell; ++x) {
      const bool opaque =
          (image.pixels[static_cast<std::size_t>(y) * image.width + x] >> 24) == 0xFF;
      seen[static_cast<std::size_t>(y / kCell * columns + x / kCell)] |= opaque ? 1 : 2;
    }
  for (std::uint8_t& cell : seen)
    cell = cell == 1 ? kCellOpaque : cell == 2 ? kCellEmpty : kCellMixed;
  return seen;
}

// Answers kCellMixed, which promises nothing, whenever the position is off the 32-texel grid or
// outside the sheet. Many 16-texel small-font glyphs fall off that grid and are therefore drawn
// regardless. An empty slot has no columns, so it gives the same answer.
CellCoverage CoverageOf(const TextureSlot& slot, int sx, int sy) {
  const int columns = slot.image.width / kCell;
  // Without the column check an sx past the right edge would read a cell of the next row.
  if (sx < 0 || sy < 0 || sx % kCell || sy % kCell || sx / kCell >= columns) return kCellMixed;
  const std::size_t index = static_cast<std::size_t>(sy / kCell * columns + sx / kCell);
  return index < slot.cellCoverage.size() ? static_cast<CellCoverage>(slot.cellCoverage[index])
                                          : kCellMixed;
}

}  // namespace

// An unknown group gets an empty list, so reading and installing it succeeds without loading
// anything.
const TextureGroupEntry* TextureGroupFiles(int group) {
  if (group == 0) return kGroup0;
  if (group == 1) return kGroup1;
  static constexpr TextureGroupEntry kNone[] = {{nullptr, kTextureLargeFont}};
  return kNone;
}

// Without a ready device the slot stays as it was. Once the old texture is destroyed, a failed
// creation must empty the slot too, or RestoreDevice would upload the old picture again.
bool InstallTexture(Renderer& renderer, TextureSlot& slot, Image image) {
  if (!renderer.device || !renderer.device->IsReady()) return false;
  if (slot.handle != kNoTexture) renderer.device->DestroyTexture(slot.handle);
  slot.handle = renderer.device->CreateTexture(image);
  if (slot.handle == kNoTexture) {
    slot.image = Image{};
    slot.cellCoverage.clear();
    return false;
  }
  // Must run before the move below, which takes the pixels away.
  slot.cellCoverage = FindCellCoverage(image);
  slot.image = std::move(image);
  return true;
}

bool IsOpaqueCell(const TextureSlot& slot, int sx, int sy) {
  return CoverageOf(slot, sx, sy) == kCellOpaque;
}

bool IsEmptyCell(const TextureSlot& slot, int sx, int sy) {
  return CoverageOf(slot, sx, sy) == kCellEmpty;
}

// An unreadable file leaves the slot untouched.
bool LoadTexture(Renderer& renderer, const std::string& fileName, TextureSlot& slot) {
  Image image;
  if (!ReadTextureFile(fileName, image)) return false;
  return InstallTexture(renderer, slot, std::move(image));
}

// Stops at the first picture that fails, with its message in problem; ok is set only after the
// last one.
DecodedTextureGroup ReadTextureGroup(int group, UiLanguage language) {
  DecodedTextureGroup decoded;
  decoded.group = group;
  for (const TextureGroupEntry* entry = TextureGroupFiles(group); entry->fileName; ++entry)
    if (!ReadTextureFile(entry->fileName, decoded.images[entry->slot], &decoded.problem,
                         language))
      return decoded;
  decoded.ok = true;
  return decoded;
}

// On failure the pictures installed before the failing one stay in their slots.
bool InstallTextureGroup(Renderer& renderer, DecodedTextureGroup decoded, std::string* problem) {
  if (!decoded.ok) {
    if (problem) *problem = decoded.problem;
    return false;
  }
  for (const TextureGroupEntry* entry = TextureGroupFiles(decoded.group); entry->fileName; ++entry)
    if (!InstallTexture(renderer, renderer.named[entry->slot],
                        std::move(decoded.images[entry->slot]))) {
      if (problem)
        *problem = std::string("The picture \"") + entry->fileName +
                   "\" cannot be put on the drawing device.";
      return false;
    }
  return true;
}

bool LoadTextureGroup(Renderer& renderer, int group, std::string* problem) {
  return InstallTextureGroup(renderer, ReadTextureGroup(group, renderer.messageLanguage), problem);
}

// False means either that the set is already current or that a picture failed. The number is
// recorded before loading, so repeating the call does not load again. A number other than 0 or 1
// just empties the screen slots.
bool LoadScreenSet(Renderer& renderer, int set) {
  if (set == renderer.currentScreenSet) return false;
  renderer.currentScreenSet = set;
  for (TextureSlot& slot : renderer.screen) {
    if (slot.handle != kNoTexture && renderer.device) renderer.device->DestroyTexture(slot.handle);
    slot = TextureSlot{};
  }
  // The position in the list decides the slot: the third title picture lands in slot 2 and is
  // drawn with id kSpriteScreen0 + 2.
  auto loadAll = [&](const auto& files) {
    int slot = 0;
    for (const char* file : files)
      if (!LoadTexture(renderer, file, renderer.screen[slot++])) return false;
    return true;
  };
  if (set == 0) return loadAll(kScreenSet0);
  if (set == 1) return loadAll(kScreenSet1);
  return true;
}

// The slot is emptied first so that a failed load shows no preview instead of the previous
// stage's.
bool LoadStageTexture(Renderer& renderer, const std::string& fileName) {
  TextureSlot& slot = renderer.named[kTextureStageMinimap];
  if (slot.handle != kNoTexture && renderer.device) renderer.device->DestroyTexture(slot.handle);
  slot = TextureSlot{};
  return LoadTexture(renderer, fileName, slot);
}

}  // namespace dusk
