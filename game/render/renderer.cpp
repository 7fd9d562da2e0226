#include "game/render/renderer.h"

#include <cstdio>

#include "game/render/text_glow.h"
#include "shared/records/records_file.h"

namespace dusk {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;
// Every game coordinate is in this space; the back buffer is scaled against it.
constexpr float kDesignSpaceWidth = 1024.0f;
constexpr float kDesignSpaceHeight = 768.0f;

void ReleaseSlot(Renderer& renderer, TextureSlot& slot) {
  if (slot.handle != kNoTexture && renderer.device) renderer.device->DestroyTexture(slot.handle);
  slot = TextureSlot{};
}

// Uploads every kept picture again after the device dropped its textures.
bool ReuploadTextures(Renderer& renderer) {
  bool ok = true;
  auto reupload = [&](TextureSlot& slot) {
    if (slot.image.pixels.empty()) return;
    slot.handle = renderer.device->CreateTexture(slot.image);
    ok = ok && slot.handle != kNoTexture;
  };
  for (TextureSlot& slot : renderer.named) reupload(slot);
  for (TextureSlot& slot : renderer.screen) reupload(slot);
  return ok;
}

}  // namespace

bool CreateDevice(Renderer& renderer, const RecordsFile& records) {
  if (!renderer.device) return false;
  for (TextureSlot& slot : renderer.named) ReleaseSlot(renderer, slot);
  ReleaseGlowSheets(renderer);
  renderer.drawColor = 0xFFFFFF;
  renderer.softwareDevice = records.renderDevice == 1;

  DeviceSettings settings;
  settings.backBufferWidth = static_cast<int>(renderer.backBufferWidth);
  settings.backBufferHeight = static_cast<int>(renderer.backBufferHeight);
  settings.software = renderer.softwareDevice != 0;
  // Drawing is scaled at every size but 1024 wide; smooth sampling then, with 31-texel cells
  // so that the filter does not bleed into the neighbouring cell.
  settings.linearFilter = DrawsScaled(renderer);
  settings.integerScale = ScalesInWholeSteps(records);
  if (!renderer.device->Create(settings)) {
    if (renderer.window)
      renderer.window->ShowError(
          "Error", UiLanguageOfMenu(records.menuLanguage) == UiLanguage::kJapanese
                       ? "Direct3Dデバイスの生成に失敗しました"
                       : "The drawing device could not be created.");
    return false;
  }
  renderer.scaleX = kDesignSpaceWidth / static_cast<float>(renderer.backBufferWidth);
  renderer.scaleY = kDesignSpaceHeight / static_cast<float>(renderer.backBufferHeight);
  renderer.device->Clear(kOpaqueBlack);
  renderer.device->Present();
  return true;
}

bool ToggleFullScreen(Renderer& renderer) {
  // A window of the chosen size would not fit on a desktop of 1024 x 768 or less.
  if (renderer.desktopWidth <= 1024 && renderer.desktopHeight <= 768) return false;
  renderer.windowed = !renderer.windowed;
  if (renderer.window)
    renderer.window->SetFullScreen(!renderer.windowed,
                                   PixelSize{static_cast<int>(renderer.backBufferWidth),
                                             static_cast<int>(renderer.backBufferHeight)});
  RestoreDevice(renderer);
  return true;
}

bool RestoreDevice(Renderer& renderer) {
  if (!renderer.device || !renderer.device->IsReady()) return false;
  if (!renderer.device->TakeDeviceReset()) return true;
  // The dropped textures are still the device's to free; only their pixels are gone.
  auto letGo = [&](TextureSlot& slot) {
    if (slot.handle != kNoTexture) renderer.device->DestroyTexture(slot.handle);
    slot.handle = kNoTexture;
  };
  for (TextureSlot& slot : renderer.named) letGo(slot);
  for (TextureSlot& slot : renderer.screen) letGo(slot);
  return ReuploadTextures(renderer);
}

TextureHandle BeginDrawingIntoNewTarget(Renderer& renderer, int width, int height) {
  RenderDevice& device = *renderer.device;
  const TextureHandle target = device.CreateRenderTarget(width, height);
  if (target == kNoTexture) return kNoTexture;
  if (!device.SetRenderTarget(target)) {
    device.DestroyTexture(target);
    return kNoTexture;
  }
  return target;
}

void BeginFrame(Renderer& renderer, bool clear) {
  if (!renderer.device || !renderer.device->IsReady()) return;
  if (clear) renderer.device->Clear(kOpaqueBlack);
}

void EndFrame(Renderer& renderer) {
  // Draws go to the device as they are made; a frame needs no closing call of its own, but
  // the blend mode of a scene's additive group must not leak into the next frame.
  if (renderer.device && renderer.device->IsReady()) renderer.device->SetBlendMode(BlendMode::kAlpha);
}

void PresentFrame(Renderer& renderer) {
  if (!renderer.device || !renderer.device->IsReady()) return;
  renderer.device->Present();
  // A driver that dropped its textures gets them back at once.
  RestoreDevice(renderer);
}

void ReleaseAll(Renderer& renderer) {
  ReleaseGlowSheets(renderer);
  for (TextureSlot& slot : renderer.screen) ReleaseSlot(renderer, slot);
  for (TextureSlot& slot : renderer.named) ReleaseSlot(renderer, slot);
  if (renderer.device) renderer.device->Release();
  renderer.currentScreenSet = -1;
  renderer.windowed = 0;
  renderer.backBufferWidth = 640;
  renderer.backBufferHeight = 480;
}

}  // namespace dusk
