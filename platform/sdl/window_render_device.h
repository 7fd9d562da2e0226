#pragma once
// The game window's drawing device: our OpenGL device for the hardware device, SDL's renderer
// for the reference (software) device and wherever OpenGL cannot start. Every call goes to
// the one that Create chose.

#include "platform/render_device.h"
#include "platform/gl/gl_render_device.h"
#include "platform/sdl/sdl_gl_surface.h"
#include "platform/sdl/sdl_render_device.h"

namespace dusk {

class SdlWindow;

class WindowRenderDevice final : public RenderDevice {
 public:
  explicit WindowRenderDevice(SdlWindow& window)
      : surface_(window), gl_(surface_), sdl_(window) {}
  bool Create(const DeviceSettings& settings) override;
  void Release() override;
  bool IsReady() const override { return active_ && active_->IsReady(); }
  TextureHandle CreateTexture(const Image& image) override;
  void DestroyTexture(TextureHandle texture) override;
  void Clear(std::uint32_t argb) override;
  void DrawQuad(TextureHandle texture, const Vertex (&corners)[4]) override;
  void SetBlendMode(BlendMode mode) override;
  void Present() override;
  bool ReadPixels(int x, int y, int width, int height, std::uint32_t* argb) override;
  bool TakeDeviceReset() override;
  TextureHandle CreateRenderTarget(int width, int height) override;
  bool SetRenderTarget(TextureHandle target) override;
  unsigned RenderTargetLosses() const override;

  // The driver lost its textures or what was drawn into its targets.
  void NoteDeviceReset();
  // "opengl" for our OpenGL device, "SDL opengl" for SDL's, "software" for SDL's software
  // renderer; "" before Create.
  const char* BackendName() const;

 private:
  SdlGlSurface surface_;
  GlRenderDevice gl_;
  SdlRenderDevice sdl_;
  RenderDevice* active_ = nullptr;
  unsigned lossesBefore_ = 0;  // targets lost with an earlier device
};

}  // namespace dusk
