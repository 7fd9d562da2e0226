#pragma once
// A drawing device without pixels: it keeps the textures' sizes, counts every call and, when
// asked, records each quad with its texture and where it was drawn so tests can check
// geometry and order.

#include <vector>

#include "platform/render_device.h"
#include "platform/window.h"

namespace dusk {

struct RecordedQuad {
  TextureHandle texture = kNoTexture;
  Vertex corners[4];
  BlendMode blend = BlendMode::kAlpha;
  TextureHandle target = kNoTexture;  // the render target it was drawn into; none: back buffer
};

class RecordingRenderDevice final : public RenderDevice {
 public:
  bool Create(const DeviceSettings& settings) override;
  void Release() override;
  bool IsReady() const override { return ready_; }
  TextureHandle CreateTexture(const Image& image) override;
  void DestroyTexture(TextureHandle texture) override;
  void Clear(std::uint32_t argb) override;
  void DrawQuad(TextureHandle texture, const Vertex (&corners)[4]) override;
  void SetBlendMode(BlendMode mode) override { blend_ = mode; }
  void Present() override { ++presents; }
  bool ReadPixels(int, int, int, int, std::uint32_t*) override { return false; }
  bool TakeDeviceReset() override;
  TextureHandle CreateRenderTarget(int width, int height) override;
  bool SetRenderTarget(TextureHandle target) override;
  unsigned RenderTargetLosses() const override { return targetLosses; }

  long long QuadsWithTexture(TextureHandle texture) const;
  // Size of a live texture, {0, 0} for an unknown handle.
  PixelSize TextureSize(TextureHandle texture) const;
  int liveTextures() const;

  bool failCreate = false;
  bool recordQuads = false;
  bool pendingReset = false;
  bool failRenderTargets = false;  // a device that cannot draw into textures
  unsigned targetLosses = 0;
  TextureHandle currentTarget = kNoTexture;
  DeviceSettings settings;
  std::vector<RecordedQuad> quads;
  long long quadCount = 0;
  std::vector<long long> quadsByTexture;  // by handle; [0] counts untextured quads
  int clears = 0;        // of the back buffer
  int targetClears = 0;  // of render targets
  int presents = 0;
  std::uint32_t lastClear = 0;

 private:
  bool ready_ = false;
  BlendMode blend_ = BlendMode::kAlpha;
  struct Texture {
    PixelSize size;  // {0, 0}: a free handle
    bool target = false;
  };
  TextureHandle Store(Texture texture);
  std::vector<Texture> textures_;  // handle = index + 1
};

}  // namespace dusk
