#pragma once
// The drawing device on SDL_Renderer: the OpenGL backend stands for the hardware device and
// the software backend for the reference rasteriser. The back buffer is the renderer's
// logical size, so full screen letterboxes it at the chosen size. A device made for a surface
// draws into that surface with the software renderer, with no window or display at all.

#include <memory>
#include <vector>

#include "platform/render_device.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace dusk {

class SdlWindow;

class SdlRenderDevice final : public RenderDevice {
 public:
  explicit SdlRenderDevice(SdlWindow& window);
  // Draws into `target` (kept by the caller, alive as long as the device).
  explicit SdlRenderDevice(SDL_Surface* target);
  ~SdlRenderDevice() override;
  bool Create(const DeviceSettings& settings) override;
  void Release() override;
  bool IsReady() const override { return renderer_ != nullptr; }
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
  unsigned RenderTargetLosses() const override { return targetLosses_; }

  // The driver lost its textures or what was drawn into its targets.
  void NoteDeviceReset() {
    deviceReset_ = true;
    ++targetLosses_;
  }
  // Name of the SDL renderer backend in use ("opengl", "software").
  const char* BackendName() const;

 private:
  struct TextureEntry {
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::kAlpha;
    bool target = false;  // made by CreateRenderTarget
  };
  // Sets the sampling and blending every texture starts with and files it under a handle.
  TextureHandle Store(SDL_Texture* texture, bool target);
  TextureEntry* EntryOf(TextureHandle texture);
  // The SDL_BlendMode that stands for one of ours on this renderer.
  int SdlBlendOf(BlendMode mode) const;
  void ApplyBlend(TextureEntry& entry);
  // Draws the quads gathered so far. Consecutive quads of one texture and blend mode go to
  // the renderer as one geometry call; anything that changes state flushes first, so the
  // drawing order is kept.
  void Flush();
  // Turns whole-multiple scaling on when it is asked for and the output holds the back buffer
  // at least once, off otherwise.
  void FitScalingToOutput();
  // Tells the window where the back buffer is shown.
  void PublishPictureArea();

  SdlWindow* window_ = nullptr;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  DeviceSettings settings_;
  std::vector<TextureEntry> textures_;  // handle = index + 1
  BlendMode blend_ = BlendMode::kAlpha;
  int sourceOneMode_ = 0;  // SDL_BlendMode for kSourceOne on this renderer
  bool deviceReset_ = false;
  unsigned targetLosses_ = 0;
  TextureHandle currentTarget_ = kNoTexture;
  bool wholeStepsOn_ = false;  // whole-multiple scaling as the renderer has it now
  struct Batch;
  std::unique_ptr<Batch> batch_;
};

}  // namespace dusk
