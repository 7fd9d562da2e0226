#pragma once
// The hardware drawing device on OpenGL 2.1 (or its OpenGL ES 2 / WebGL 1 dialect in the
// browser): the game's quads gathered into indexed draw calls of one texture, shader and blend
// mode, render targets as framebuffer objects, the back buffer scaled into the window with its
// aspect ratio kept.
//
// Why not SDL_Renderer's OpenGL backend: on a machine without a GPU (Mesa's llvmpipe) the
// rasteriser copies and blends pictures of the layout B8G8R8A8 through a fast path when the
// window has no depth buffer and the shader only samples the texture; SDL's textures are
// stored the other way round and its shader always multiplies by the vertex colour, so every
// pixel went through the slow path. This device keeps the same pixels and picks the plainest
// shader each quad allows.

#include <memory>
#include <vector>

#include "platform/render_device.h"
#include "platform/gl/gl_functions.h"
#include "platform/picture_area.h"

namespace dusk {

class GlRenderDevice final : public RenderDevice {
 public:
  explicit GlRenderDevice(GlSurface& surface);
  ~GlRenderDevice() override;
  // False for the reference (software) device and where OpenGL cannot start.
  bool Create(const DeviceSettings& settings) override;
  void Release() override;
  bool IsReady() const override { return context_; }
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

  void NoteDeviceReset() {
    deviceReset_ = true;
    ++targetLosses_;
  }

 private:
  // Which shader draws a quad (see kFragmentShaders).
  enum class Shading { kColour, kTexture, kTintedTexture, kEvenlyTintedTexture };
  struct TextureEntry {
    GLuint texture = 0;      // 0: a free handle
    GLuint framebuffer = 0;  // render targets only
    int width = 0, height = 0;
    bool binaryAlpha = false;  // every texel opaque or 0: see HasBinaryAlpha
  };
  struct GlVertex {
    float x, y, u, v;
    std::uint8_t rgba[4];
  };
  struct Program {
    GLuint program = 0;
    GLint toClip = -1;  // back-buffer pixels to clip space: scale x, y, offset x, y
    GLint evenTint = -1;
  };

  bool BuildPrograms();
  static Shading ShadingOf(const TextureEntry* texture, const Vertex (&corners)[4]);
  TextureEntry* EntryOf(TextureHandle texture);
  TextureHandle Store(const TextureEntry& entry);
  // The new texture, bound; 0 when the driver cannot keep a picture of that size.
  GLuint MakeTexture(int width, int height, const void* pixels);
  // Points drawing at the back buffer (letterboxed into the window) or the bound target.
  void AimAtCurrentTarget();
  void ApplyBlend();
  void Flush();
  // Follows the window's size: where the back buffer goes in it.
  void FitToWindow();
  // OpenGL ES 2: the gathered vertices and indices into the buffer objects.
  void UploadBatch();

  GlSurface* surface_;
  bool context_ = false;
  bool es2_ = false;  // the surface speaks OpenGL ES 2 (see GlDialect)
  GLuint vertexBuffer_ = 0, indexBuffer_ = 0;  // OpenGL ES 2 only
  std::vector<std::uint32_t> converted_;  // OpenGL ES 2: a picture's texels as RGBA
  GlFunctions gl_{};
  DeviceSettings settings_;
  Program programs_[4];
  std::vector<TextureEntry> textures_;  // handle = index + 1
  TextureHandle currentTarget_ = kNoTexture;
  PictureArea area_;
  int drawableHeight_ = 0;
  BlendMode blend_ = BlendMode::kAlpha;
  bool premultipliedBlend_ = false;  // kAlpha blends as for premultiplied colour
  bool deviceReset_ = false;
  unsigned targetLosses_ = 0;

  // The quads gathered since the last flush, all of one texture, shading and blend mode.
  std::vector<GlVertex> batch_;
  std::vector<GLushort> batchIndices_;
  GLuint batchTexture_ = 0;
  Shading batchShading_ = Shading::kColour;
  std::uint32_t batchTint_ = 0;
  Shading boundShading_ = Shading::kColour;
  bool programBound_ = false;
};

}  // namespace dusk
