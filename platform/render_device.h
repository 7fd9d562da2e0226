#pragma once
// The drawing device: textures, textured or plain quads with alpha blending, clear and
// present. Coordinates are back-buffer pixels; the device letterboxes the back buffer into
// whatever the window shows. Only the thread that created the device may call it.

#include <cstdint>

#include "platform/image.h"

namespace dusk {

// 0 is "no texture": the quad is drawn in its vertex colour alone.
using TextureHandle = int;
inline constexpr TextureHandle kNoTexture = 0;

struct Vertex {
  float x = 0, y = 0;           // back-buffer pixels
  std::uint32_t argb = 0;       // multiplies the texture colour and alpha
  float u = 0, v = 0;           // texture coordinates 0..1
};

enum class BlendMode {
  kAlpha,      // source alpha, inverse source alpha
  kSourceOne,  // one, inverse source alpha: brighter, additive-looking drawing
  kOpaque,     // no blending: for opaque pictures at full alpha, where it draws the same
               // pixels as kAlpha without reading the back buffer
};

struct DeviceSettings {
  int backBufferWidth = 640;
  int backBufferHeight = 480;
  bool software = false;       // the reference rasteriser instead of the hardware device
  bool linearFilter = false;   // smooth texture sampling when drawing is scaled
  // Scale the back buffer to the window by whole multiples only (crisp pixels, wider bars)
  // instead of filling it; an output smaller than the back buffer is filled all the same.
  bool integerScale = false;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual bool Create(const DeviceSettings& settings) = 0;
  virtual void Release() = 0;
  virtual bool IsReady() const = 0;
  virtual TextureHandle CreateTexture(const Image& image) = 0;
  virtual void DestroyTexture(TextureHandle texture) = 0;
  virtual void Clear(std::uint32_t argb) = 0;
  // One quad: corners top-left, top-right, bottom-right, bottom-left. Draw order is kept.
  virtual void DrawQuad(TextureHandle texture, const Vertex (&corners)[4]) = 0;
  virtual void SetBlendMode(BlendMode mode) = 0;
  virtual void Present() = 0;
  // Reads back-buffer pixels as 0xAARRGGBB (tests and screenshots).
  virtual bool ReadPixels(int x, int y, int width, int height, std::uint32_t* argb) = 0;
  // True once after the device lost its textures (they must be created again).
  virtual bool TakeDeviceReset() = 0;

  // Render targets: textures the device can also draw into.
  // A `width` x `height` texture of transparent black that SetRenderTarget can draw into;
  // kNoTexture when the device cannot draw into textures. DestroyTexture frees it.
  virtual TextureHandle CreateRenderTarget(int width, int height) = 0;
  // Sends Clear and DrawQuad into `target` (made by CreateRenderTarget), in its own pixels, or
  // back to the back buffer for kNoTexture. False, with nothing changed, for any other handle.
  virtual bool SetRenderTarget(TextureHandle target) = 0;
  // Grows whenever what was drawn into render targets may have been lost (the device was made
  // again, or the driver reset its device or its targets): whoever keeps drawn targets compares
  // it with the count at drawing time and draws them again.
  virtual unsigned RenderTargetLosses() const = 0;
};

}  // namespace dusk
