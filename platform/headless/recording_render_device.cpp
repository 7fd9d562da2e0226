/*
 * Stands in for a drawing device by keeping sizes, counters and optional quad records instead of
 * pixels. Textures and render targets share one slot table, where a handle is the index plus one
 * and a width of 0 marks a free slot. The bound target decides which counter a clear raises and is
 * noted in each recorded quad.
 */
#include "platform/headless/recording_render_device.h"

#include "platform/texture_slots.h"

namespace dusk {

bool RecordingRenderDevice::Create(const DeviceSettings& deviceSettings) {
  if (failCreate) return false;
  settings = deviceSettings;
  ready_ = true;
  // A Release followed by Create therefore raises the count by two; compare it for change, not for
  // a step of one.
  ++targetLosses;  // a device made again has no drawn targets
  return true;
}

void RecordingRenderDevice::Release() {
  textures_.clear();
  currentTarget = kNoTexture;
  ready_ = false;
  ++targetLosses;
}

TextureHandle RecordingRenderDevice::Store(Texture texture) {
  return StoreInFreeSlot(textures_, texture, [](const Texture& t) { return t.size.width == 0; });
}

TextureHandle RecordingRenderDevice::CreateTexture(const Image& image) {
  // Empty sizes must be refused, since a stored width of 0 would read as a free slot.
  if (!ready_ || image.width <= 0 || image.height <= 0) return kNoTexture;
  return Store(Texture{PixelSize{image.width, image.height}, false});
}

TextureHandle RecordingRenderDevice::CreateRenderTarget(int width, int height) {
  if (!ready_ || failRenderTargets || width <= 0 || height <= 0) return kNoTexture;
  return Store(Texture{PixelSize{width, height}, true});
}

bool RecordingRenderDevice::SetRenderTarget(TextureHandle target) {
  if (target != kNoTexture &&
      (target < 0 || static_cast<std::size_t>(target) > textures_.size() ||
       !textures_[target - 1].target))
    return false;
  currentTarget = target;
  return true;
}

void RecordingRenderDevice::DestroyTexture(TextureHandle texture) {
  if (texture <= 0 || static_cast<std::size_t>(texture) > textures_.size()) return;
  // Drawing falls back to the back buffer, so no freed handle stays bound.
  if (texture == currentTarget) currentTarget = kNoTexture;
  // The slot is emptied, not erased, because erasing would shift every later handle.
  textures_[texture - 1] = Texture{};
}

void RecordingRenderDevice::Clear(std::uint32_t argb) {
  if (currentTarget != kNoTexture) {
    ++targetClears;
    return;
  }
  ++clears;
  lastClear = argb;
}

void RecordingRenderDevice::DrawQuad(TextureHandle texture, const Vertex (&corners)[4]) {
  if (!ready_) return;
  ++quadCount;
  if (texture >= 0) {
    // Handle 3 as the first one drawn grows the table to four entries, index 0 being untextured
    // quads.
    if (static_cast<std::size_t>(texture) >= quadsByTexture.size()) quadsByTexture.resize(texture + 1);
    ++quadsByTexture[texture];
  }
  if (!recordQuads) return;
  RecordedQuad quad;
  quad.texture = texture;
  for (int i = 0; i < 4; ++i) quad.corners[i] = corners[i];
  quad.blend = blend_;
  quad.target = currentTarget;
  quads.push_back(quad);
}

bool RecordingRenderDevice::TakeDeviceReset() {
  bool reset = pendingReset;
  pendingReset = false;
  return reset;
}

long long RecordingRenderDevice::QuadsWithTexture(TextureHandle texture) const {
  if (texture < 0 || static_cast<std::size_t>(texture) >= quadsByTexture.size()) return 0;
  return quadsByTexture[texture];
}

PixelSize RecordingRenderDevice::TextureSize(TextureHandle texture) const {
  if (texture <= 0 || static_cast<std::size_t>(texture) > textures_.size()) return {};
  return textures_[texture - 1].size;
}

int RecordingRenderDevice::liveTextures() const {
  int live = 0;
  for (const Texture& texture : textures_) live += texture.size.width != 0;
  return live;
}

}  // namespace dusk
