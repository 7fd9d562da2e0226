#pragma once
// Loading the game's textures. Reading and decoding a picture (ReadTextureFile) may run on
// any thread; putting it on the device (InstallTexture and the Load functions) only on the
// thread that owns the device.

#include <array>
#include <string>

#include "game/render/renderer.h"

namespace dusk {

// The two texture groups of start-up: 0 the fonts (the loading screen needs them), 1 the
// play sheets.
inline constexpr int kTextureGroupCount = 2;
struct TextureGroupEntry {
  const char* fileName;
  NamedTexture slot;
};
// Files of a group in loading order, ending at the first entry with a null name.
const TextureGroupEntry* TextureGroupFiles(int group);

// Finds the bitmap through the archive reader (packed archive, then loose file in data/)
// and decodes it with the colour key made transparent. When it fails, prints
// "D3DXCreateTextureFromFileEx() Error" and a line with the file and the reason on standard
// error, and gives that sentence, in `language`, in `problem`.
bool ReadTextureFile(const std::string& fileName, Image& out, std::string* problem = nullptr,
                     UiLanguage language = UiLanguage::kJapanese);

// Puts a decoded picture into a slot, replacing what was there.
bool InstallTexture(Renderer& renderer, TextureSlot& slot, Image image);

bool LoadTexture(Renderer& renderer, const std::string& fileName, TextureSlot& slot);

// Whether the 32 x 32 cell whose top-left texel is (sx, sy) has no transparent texel, or only
// transparent ones. Cells outside the picture are neither.
bool IsOpaqueCell(const TextureSlot& slot, int sx, int sy);
bool IsEmptyCell(const TextureSlot& slot, int sx, int sy);

// Decoded pictures of one group, read off the device thread.
struct DecodedTextureGroup {
  int group = 0;
  std::array<Image, kNamedTextureCount> images;
  bool ok = false;
  std::string problem;  // why not, for the player
};
// Reads a group's files in order and stops at the first failure.
DecodedTextureGroup ReadTextureGroup(int group, UiLanguage language = UiLanguage::kJapanese);
// On failure `problem` (when given) says which picture and why.
bool InstallTextureGroup(Renderer& renderer, DecodedTextureGroup decoded,
                         std::string* problem = nullptr);
bool LoadTextureGroup(Renderer& renderer, int group, std::string* problem = nullptr);

// Replaces the screen textures by a set (0 title, 1 ending). Asking for the loaded set does
// nothing and returns false.
bool LoadScreenSet(Renderer& renderer, int set);
// Replaces the stage preview picture.
bool LoadStageTexture(Renderer& renderer, const std::string& fileName);

}  // namespace dusk
