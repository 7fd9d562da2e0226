#pragma once
// The Renderer: the drawing device with the game's textures, the back-buffer size and its
// scale against the 1024 x 768 design space, and the window-mode state. A member of
// GameState; everything the game draws goes through it (sprite.h, text.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/render_device.h"
#include "platform/window.h"
#include "shared/text/ui_language.h"

namespace dusk {

struct RecordsFile;

// The textures that live for the whole run, by slot.
enum NamedTexture : int {
  kTexturePlayerShip = 0,  // "自機.bmp", group 1
  kTextureMapChips,        // "MAPCHIP.bmp", group 1
  kTextureStageMinimap,    // the current stage's preview picture
  kTextureBar,             // "BAR.bmp", group 1
  kTextureEnemies,         // "enemy&item.bmp", group 1
  kTextureLargeFont,       // "font32.bmp", group 0
  kTextureSmallFont,       // "font16.bmp", group 0
  kNamedTextureCount
};
inline constexpr int kScreenTextureCount = 10;

// One texture: the decoded picture is kept so the texture survives a device reset.
enum CellCoverage : std::uint8_t { kCellMixed = 0, kCellOpaque = 1, kCellEmpty = 2 };

struct TextureSlot {
  Image image;
  TextureHandle handle = kNoTexture;
  // One CellCoverage per 32 x 32 cell, row by row (filled once at installation): an opaque
  // cell may be drawn without blending, an empty one need not be drawn at all.
  std::vector<std::uint8_t> cellCoverage;
};

// The large font's sheet after 1, 2, ... glow passes, drawn into render targets when first
// needed and kept (text_glow.h).
inline constexpr int kGlowSheetLevels = 21;  // the banners' and result screen's glow timers
struct GlowSheets {
  std::array<TextureHandle, kGlowSheetLevels> levels{};  // [n - 1]: after n passes
  int built = 0;             // levels[0] to levels[built - 1] are drawn
  unsigned losses = 0;       // the device's RenderTargetLosses() when they were drawn
  bool unavailable = false;  // the device cannot draw into textures
};

struct Renderer {
  RenderDevice* device = nullptr;  // null until the game has a device
  Window* window = nullptr;
  std::array<TextureSlot, kNamedTextureCount> named;
  std::array<TextureSlot, kScreenTextureCount> screen;  // texture ids 10..19
  GlowSheets glowSheets;
  float scaleX = 1.0f;  // design width 1024 / back-buffer width
  float scaleY = 1.0f;  // design height 768 / back-buffer height
  int windowActive = 1;
  std::uint32_t backBufferWidth = 640;
  std::uint32_t backBufferHeight = 480;
  int windowed = 0;
  int desktopWidth = 0;
  int desktopHeight = 0;
  int drawColor = 0xFFFFFF;    // RGB that multiplies sprites; one-shot, reset after each draw
  int currentScreenSet = -1;   // -1 none, 0 title, 1 ending
  int flipAxis = 0;            // one-shot: the next rotation turns about the horizontal axis
  int pixelPosition = 0;       // one-shot: the next bar icon is placed in screen pixels
  int softwareDevice = 0;      // the records' choice of the reference rasteriser
  UiLanguage messageLanguage = UiLanguage::kJapanese;  // of the messages about pictures
};

// Drawing is scaled to the back buffer at every width but the design's 1024: sprites are then
// widened by half a pixel and sampled smoothly, so pieces drawn side by side overlap and edge
// texels mix with what lies below.
inline bool DrawsScaled(const Renderer& renderer) { return renderer.backBufferWidth != 1024; }

// Creates the device for the back-buffer size already set in the renderer. On failure shows
// the error message and returns false.
bool CreateDevice(Renderer& renderer, const RecordsFile& records);
// Switches between window and full screen (Alt+Enter); only on desktops larger than 1024 x 768.
// Returns true when the mode changed.
bool ToggleFullScreen(Renderer& renderer);
// Brings the textures back after the device lost them; false when that fails.
bool RestoreDevice(Renderer& renderer);
// Makes a `width` x `height` render target of transparent black and sends the drawing into it,
// until the caller sends it back with SetRenderTarget(kNoTexture). kNoTexture, with nothing
// left behind, when the device cannot draw into textures.
TextureHandle BeginDrawingIntoNewTarget(Renderer& renderer, int width, int height);
// Starts a drawn frame, clearing the back buffer to opaque black when `clear` is set.
void BeginFrame(Renderer& renderer, bool clear);
void EndFrame(Renderer& renderer);
void PresentFrame(Renderer& renderer);
// Releases every texture and the device; back to the state before CreateDevice.
void ReleaseAll(Renderer& renderer);

}  // namespace dusk
