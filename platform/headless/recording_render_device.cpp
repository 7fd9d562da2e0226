#include "platform/headless/recording_render_device.h"

namespace dusk {

bool RecordingRenderDevice::Create(const DeviceSettings& deviceSettings) {
  if (failCreate) return false;
  settings = deviceSettings;
  ready_ = true;
  return true;
}

void RecordingRenderDevice::Release() {
  textures_.clear();
  ready_ = false;
}

TextureHandle RecordingRenderDevice::CreateTexture(const Image& image) {
  if (!ready_ || image.width <= 0 || image.height <= 0) return kNoTexture;
  for (std::size_t i = 0; i < textures_.size(); ++i) {
    if (textures_[i].width == 0) {
      textures_[i] = PixelSize{image.width, image.height};
      return static_cast<TextureHandle>(i + 1);
    }
  }
  textures_.push_back(PixelSize{image.width, image.height});
  return static_cast<TextureHandle>(textures_.size());
}

void RecordingRenderDevice::DestroyTexture(TextureHandle texture) {
  if (texture > 0 && static_cast<std::size_t>(texture) <= textures_.size())
    textures_[texture - 1] = PixelSize{};
}

void RecordingRenderDevice::Clear(std::uint32_t argb) {
  ++clears;
  lastClear = argb;
}

void RecordingRenderDevice::DrawQuad(TextureHandle texture, const Vertex (&corners)[4]) {
  if (!ready_) return;
  ++quadCount;
  if (texture >= 0) {
    if (static_cast<std::size_t>(texture) >= quadsByTexture.size()) quadsByTexture.resize(texture + 1);
    ++quadsByTexture[texture];
  }
  if (!recordQuads) return;
  RecordedQuad quad;
  quad.texture = texture;
  for (int i = 0; i < 4; ++i) quad.corners[i] = corners[i];
  quad.blend = blend_;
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
  return textures_[texture - 1];
}

int RecordingRenderDevice::liveTextures() const {
  int live = 0;
  for (const PixelSize& size : textures_) live += size.width != 0;
  return live;
}

}  // namespace dusk
