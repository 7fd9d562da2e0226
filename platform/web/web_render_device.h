#pragma once
// The drawing device in the browser: the OpenGL device on the canvas's WebGL context, for the
// hardware and the reference setting alike (the page has no other rasteriser). Screenshots
// are read from the frame about to be shown, the only time WebGL still holds it.

#include <string>

#include "platform/gl/gl_render_device.h"
#include "platform/web/page_bridge.h"

namespace dusk {

class WebRenderDevice final : public RenderDevice {
 public:
  explicit WebRenderDevice(GlSurface& surface) : gl_(surface) {}
  bool Create(const DeviceSettings& settings) override;
  void Release() override { gl_.Release(); }
  bool IsReady() const override { return gl_.IsReady(); }
  TextureHandle CreateTexture(const Image& image) override { return gl_.CreateTexture(image); }
  void DestroyTexture(TextureHandle texture) override { gl_.DestroyTexture(texture); }
  void Clear(std::uint32_t argb) override {
    page::NoteDrawing();
    gl_.Clear(argb);
  }
  void DrawQuad(TextureHandle texture, const Vertex (&corners)[4]) override {
    page::NoteDrawing();
    gl_.DrawQuad(texture, corners);
  }
  void SetBlendMode(BlendMode mode) override { gl_.SetBlendMode(mode); }
  void Present() override;
  bool ReadPixels(int x, int y, int width, int height, std::uint32_t* argb) override {
    return gl_.ReadPixels(x, y, width, height, argb);
  }
  bool TakeDeviceReset() override { return gl_.TakeDeviceReset(); }
  TextureHandle CreateRenderTarget(int width, int height) override {
    return gl_.CreateRenderTarget(width, height);
  }
  bool SetRenderTarget(TextureHandle target) override { return gl_.SetRenderTarget(target); }
  unsigned RenderTargetLosses() const override { return gl_.RenderTargetLosses(); }

  // The next frame shown is also offered as a PNG download named `name`.
  void TakeScreenshot(std::string name) { screenshotName_ = std::move(name); }

 private:
  GlRenderDevice gl_;
  int width_ = 0, height_ = 0;
  std::string screenshotName_;
};

}  // namespace dusk
