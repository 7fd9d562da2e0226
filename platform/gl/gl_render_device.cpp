#include "platform/gl/gl_render_device.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "platform/texture_slots.h"

namespace dusk {
namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;
// Quads per draw call. The rasteriser takes each six indices of a draw as one rectangle only
// while the draw's vertices fit its vertex buffer in one piece; a longer draw is cut into
// pieces at arbitrary vertices and its quads are drawn as triangles, several times slower
// (measured: the title menu's 400 small particles cost 2.5 ms a frame in one draw call).
constexpr std::size_t kQuadsPerDraw = 8;
// In WebGL every draw call crosses into the browser's GPU process: the batch is as long as
// 16-bit indices allow, and SwiftShader has no rectangle path that a long draw would lose.
constexpr std::size_t kEs2QuadsPerDraw = 4096;
// Everything is drawn this fraction of an output pixel higher than asked (one step of Mesa's
// sub-pixel grid; a coarser grid rounds it away). Pixel centres then never lie exactly on a
// quad's edge, nor on a texel boundary of a picture drawn scaled, where llvmpipe's fast path
// for rectangles breaks the tie one way in the window (whose rows it flips) and the other way
// in a render target: a gauge drawn directly showed one row differently from the same gauge
// in the pause menu's kept picture or beside a glow sheet. Lifted, both draw the rows of the
// usual top-left rule (a centre on a top edge in, on a bottom edge out).
constexpr float kEdgeLift = 1.0f / 256.0f;

// True when every texel is either opaque or wholly clear with no colour (colour-keyed
// pictures): blending such a texture drawn untinted and unfiltered gives the same pixels
// whether its colour is taken as premultiplied by alpha or not.
bool HasBinaryAlpha(const Image& image) {
  for (std::uint32_t texel : image.pixels)
    if ((texel >> 24) != 0xFF && texel != 0) return false;
  return true;
}

// Each shader's first lines: the language version of the dialect, and for OpenGL ES the
// precision it asks of fragment shaders (texture coordinates of large pictures need high).
constexpr const char* kDesktopPreamble = "#version 110\n";
constexpr const char* kEs2Preamble =
    "#version 100\n#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\n"
    "precision mediump float;\n#endif\n";

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 colour;
uniform vec4 toClip;
varying vec2 uv;
varying vec4 tint;
void main() {
  uv = texCoord;
  tint = colour;
  gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
}
)";

// One per Shading: vertex colour alone; the texture alone (the rasteriser's fast path for
// untinted pictures); the texture times colours that differ from corner to corner; the
// texture times one colour for the whole quad (fading text, translucent sprites, particles),
// given as a uniform, which keeps them on the rasteriser's span path too. Mesa 22's llvmpipe
// loses quads of a texture times an interpolated colour on that path from the second frame
// on; the clamp (which changes no colour: both factors lie in 0..1) keeps the third shader
// off it. The test TranslucentQuadsBlendAsWorkedAndAgainTheSame fails without either.
constexpr const char* kFragmentShaders[] = {
    R"(
varying vec4 tint;
void main() { gl_FragColor = tint; }
)",
    R"(
uniform sampler2D picture;
varying vec2 uv;
void main() { gl_FragColor = texture2D(picture, uv); }
)",
    R"(
uniform sampler2D picture;
varying vec2 uv;
varying vec4 tint;
void main() { gl_FragColor = clamp(texture2D(picture, uv) * tint, 0.0, 1.0); }
)",
    R"(
uniform sampler2D picture;
uniform vec4 evenTint;
varying vec2 uv;
void main() { gl_FragColor = texture2D(picture, uv) * evenTint; }
)",
};

enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColour = 2 };

GLuint CompileShader(const GlFunctions& gl, GLenum kind, const char* preamble,
                     const char* source) {
  const GLuint shader = gl.CreateShader(kind);
  const char* const parts[] = {preamble, source};
  gl.ShaderSource(shader, 2, parts, nullptr);
  gl.CompileShader(shader);
  GLint compiled = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  char log[512] = {};
  gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
  std::fprintf(stderr, "OpenGL shader: %s\n", log);
  gl.DeleteShader(shader);
  return 0;
}

// OpenGL ES 2 has no BGRA pictures: texels are turned into RGBA on the way to and from it.
void SwapRedAndBlue(std::uint32_t* texels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t t = texels[i];
    texels[i] = (t & 0xFF00FF00u) | ((t >> 16) & 0xFFu) | ((t & 0xFFu) << 16);
  }
}

}  // namespace

GlRenderDevice::GlRenderDevice(GlSurface& surface) : surface_(&surface) {}

GlRenderDevice::~GlRenderDevice() { Release(); }

bool GlRenderDevice::Create(const DeviceSettings& settings) {
  Release();
  if (settings.software) return false;
  settings_ = settings;
  if (!surface_->CreateContext()) return false;
  context_ = true;
  es2_ = surface_->Dialect() == GlDialect::kEs2;
  if (!LoadGlFunctions(*surface_, gl_) || !BuildPrograms()) {
    Release();
    return false;
  }
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
  gl_.EnableVertexAttribArray(kPosition);
  gl_.EnableVertexAttribArray(kTexCoord);
  gl_.EnableVertexAttribArray(kColour);
  if (es2_) {
    gl_.GenBuffers(1, &vertexBuffer_);
    gl_.GenBuffers(1, &indexBuffer_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  }
  blend_ = BlendMode::kAlpha;
  premultipliedBlend_ = false;
  ApplyBlend();
  deviceReset_ = false;
  currentTarget_ = kNoTexture;
  FitToWindow();
  AimAtCurrentTarget();
  return true;
}

bool GlRenderDevice::BuildPrograms() {
  const char* preamble = es2_ ? kEs2Preamble : kDesktopPreamble;
  const GLuint vertex = CompileShader(gl_, GL_VERTEX_SHADER, preamble, kVertexShader);
  if (!vertex) return false;
  bool ok = true;
  for (int i = 0; i < 4 && ok; ++i) {
    const GLuint fragment =
        CompileShader(gl_, GL_FRAGMENT_SHADER, preamble, kFragmentShaders[i]);
    if (!fragment) {
      ok = false;
      break;
    }
    const GLuint program = gl_.CreateProgram();
    gl_.AttachShader(program, vertex);
    gl_.AttachShader(program, fragment);
    gl_.BindAttribLocation(program, kPosition, "position");
    gl_.BindAttribLocation(program, kTexCoord, "texCoord");
    gl_.BindAttribLocation(program, kColour, "colour");
    gl_.LinkProgram(program);
    gl_.DeleteShader(fragment);
    GLint linked = GL_FALSE;
    gl_.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
      std::fprintf(stderr, "OpenGL: a shader program does not link\n");
      gl_.DeleteProgram(program);
      ok = false;
      break;
    }
    programs_[i].program = program;
    programs_[i].toClip = gl_.GetUniformLocation(program, "toClip");
    programs_[i].evenTint = gl_.GetUniformLocation(program, "evenTint");
    gl_.UseProgram(program);
    const GLint picture = gl_.GetUniformLocation(program, "picture");
    if (picture >= 0) gl_.Uniform1i(picture, 0);
  }
  gl_.DeleteShader(vertex);
  programBound_ = false;
  return ok;
}

void GlRenderDevice::Release() {
  batch_.clear();
  batchIndices_.clear();
  if (context_) {
    for (const TextureEntry& entry : textures_) {
      if (entry.framebuffer) gl_.DeleteFramebuffers(1, &entry.framebuffer);
      if (entry.texture) gl_.DeleteTextures(1, &entry.texture);
    }
    for (Program& program : programs_)
      if (program.program) gl_.DeleteProgram(program.program);
    if (vertexBuffer_) gl_.DeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) gl_.DeleteBuffers(1, &indexBuffer_);
    vertexBuffer_ = indexBuffer_ = 0;
    surface_->DeleteContext();
    context_ = false;
    surface_->ClearPictureArea();
  }
  for (Program& program : programs_) program = Program{};
  textures_.clear();
  currentTarget_ = kNoTexture;
  programBound_ = false;
  ++targetLosses_;
}

GlRenderDevice::TextureEntry* GlRenderDevice::EntryOf(TextureHandle texture) {
  if (texture <= 0 || static_cast<std::size_t>(texture) > textures_.size()) return nullptr;
  TextureEntry& entry = textures_[texture - 1];
  return entry.texture ? &entry : nullptr;
}

TextureHandle GlRenderDevice::Store(const TextureEntry& entry) {
  return StoreInFreeSlot(textures_, entry, [](const TextureEntry& e) { return e.texture == 0; });
}

// Pictures are kept as B8G8R8A8 (the byte order of our 0xAARRGGBB pixels in memory), the
// layout the rasteriser copies fastest; an unsized internal format lets the driver keep it.
GLuint GlRenderDevice::MakeTexture(int width, int height, const void* pixels) {
  Flush();
  GLuint texture = 0;
  gl_.GenTextures(1, &texture);
  gl_.BindTexture(GL_TEXTURE_2D, texture);
  const GLint filter = settings_.linearFilter ? GL_LINEAR : GL_NEAREST;
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A picture larger than the driver holds, or no memory left, leaves the texture without
  // pixels, which samples as opaque black: such a picture is refused instead.
  for (int stale = 0; stale < 8 && gl_.GetError() != GL_NO_ERROR; ++stale) {
  }
  GLenum format = GL_BGRA;
  if (es2_) {
    format = GL_RGBA;
    if (pixels) {
      const auto* texels = static_cast<const std::uint32_t*>(pixels);
      converted_.assign(texels, texels + static_cast<std::size_t>(width) * height);
      SwapRedAndBlue(converted_.data(), converted_.size());
      pixels = converted_.data();
    }
  }
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  converted_.clear();
  if (const GLenum error = gl_.GetError(); error != GL_NO_ERROR) {
    std::fprintf(stderr, "OpenGL: cannot keep a %d x %d picture (error 0x%04X)\n", width, height,
                 error);
    gl_.DeleteTextures(1, &texture);
    batchTexture_ = 0;  // the deleted texture was bound: now none is
    return 0;
  }
  batchTexture_ = texture;  // what is bound now
  return texture;
}

TextureHandle GlRenderDevice::CreateTexture(const Image& image) {
  if (!context_ || image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<std::size_t>(image.width) * image.height)
    return kNoTexture;
  TextureEntry entry;
  entry.texture = MakeTexture(image.width, image.height, image.pixels.data());
  if (!entry.texture) return kNoTexture;
  entry.width = image.width;
  entry.height = image.height;
  entry.binaryAlpha = HasBinaryAlpha(image);
  return Store(entry);
}

TextureHandle GlRenderDevice::CreateRenderTarget(int width, int height) {
  if (!context_ || width <= 0 || height <= 0) return kNoTexture;
  TextureEntry entry;
  entry.texture = MakeTexture(width, height, nullptr);
  if (!entry.texture) return kNoTexture;
  entry.width = width;
  entry.height = height;
  gl_.GenFramebuffers(1, &entry.framebuffer);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
  const bool complete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // A new target's pixels are undefined until something is drawn.
    gl_.ClearColor(0, 0, 0, 0);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
  }
  const TextureEntry* drawingTo = EntryOf(currentTarget_);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, drawingTo ? drawingTo->framebuffer : 0);
  if (!complete) {
    std::fprintf(stderr, "OpenGL: cannot draw into a %d x %d texture\n", width, height);
    gl_.DeleteFramebuffers(1, &entry.framebuffer);
    gl_.DeleteTextures(1, &entry.texture);
    return kNoTexture;
  }
  return Store(entry);
}

bool GlRenderDevice::SetRenderTarget(TextureHandle target) {
  if (!context_) return false;
  if (target == currentTarget_) return true;
  if (target != kNoTexture) {
    const TextureEntry* entry = EntryOf(target);
    if (!entry || !entry->framebuffer) return false;
  }
  Flush();
  currentTarget_ = target;
  AimAtCurrentTarget();
  return true;
}

void GlRenderDevice::DestroyTexture(TextureHandle texture) {
  TextureEntry* entry = EntryOf(texture);
  if (!entry) return;
  Flush();
  if (texture == currentTarget_) SetRenderTarget(kNoTexture);
  if (entry->framebuffer) gl_.DeleteFramebuffers(1, &entry->framebuffer);
  if (batchTexture_ == entry->texture) batchTexture_ = 0;
  gl_.DeleteTextures(1, &entry->texture);
  *entry = TextureEntry{};
}

void GlRenderDevice::AimAtCurrentTarget() {
  const TextureEntry* target = EntryOf(currentTarget_);
  if (target) {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    gl_.Viewport(0, 0, target->width, target->height);
  } else {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // The window's rows go bottom-up.
    gl_.Viewport(area_.pixelX, drawableHeight_ - area_.pixelY - area_.pixelHeight,
                 area_.pixelWidth, area_.pixelHeight);
  }
  programBound_ = false;  // the projection is set again at the next draw
}

void GlRenderDevice::ApplyBlend() {
  switch (blend_) {
    case BlendMode::kAlpha:
      gl_.Enable(GL_BLEND);
      // The same pixels as below for untinted colour-keyed pictures, through the
      // rasteriser's fast path for premultiplied pictures.
      if (premultipliedBlend_)
        gl_.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      else
        gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                              GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::kOpaque:
      gl_.Disable(GL_BLEND);
      break;
    case BlendMode::kSourceOne:
      gl_.Enable(GL_BLEND);
      gl_.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

void GlRenderDevice::SetBlendMode(BlendMode mode) {
  if (mode == blend_) return;
  Flush();
  blend_ = mode;
  if (context_) ApplyBlend();
}

void GlRenderDevice::Clear(std::uint32_t argb) {
  if (!context_) return;
  Flush();
  gl_.ClearColor(static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(argb & 0xFF) / 255.0f,
                 static_cast<float>(argb >> 24) / 255.0f);
  gl_.Clear(GL_COLOR_BUFFER_BIT);
}

GlRenderDevice::Shading GlRenderDevice::ShadingOf(const TextureEntry* texture,
                                                  const Vertex (&corners)[4]) {
  if (!texture) return Shading::kColour;
  const std::uint32_t tint = corners[0].argb;
  for (const Vertex& corner : corners)
    if (corner.argb != tint) return Shading::kTintedTexture;
  return tint == kOpaqueWhite ? Shading::kTexture : Shading::kEvenlyTintedTexture;
}

void GlRenderDevice::DrawQuad(TextureHandle texture, const Vertex (&corners)[4]) {
  if (!context_) return;
  const TextureEntry* entry = EntryOf(texture);
  const Shading shading = ShadingOf(entry, corners);
  const GLuint glTexture = entry ? entry->texture : 0;
  const std::uint32_t tint = corners[0].argb;
  // Only sampled texel for pixel: filtered samples between a clear and an opaque texel would
  // lose the dark fringe that straight alpha gives them.
  const bool premultiplied =
      shading == Shading::kTexture && entry->binaryAlpha && !settings_.linearFilter;
  // Anything that changes the draw call's state draws the quads gathered so far first.
  const bool sameState =
      shading == batchShading_ && (!entry || glTexture == batchTexture_) &&
      premultiplied == premultipliedBlend_ &&
      (shading != Shading::kEvenlyTintedTexture || tint == batchTint_);
  if (!sameState || batch_.size() >= 4 * (es2_ ? kEs2QuadsPerDraw : kQuadsPerDraw)) Flush();
  if (premultiplied != premultipliedBlend_) {
    premultipliedBlend_ = premultiplied;
    ApplyBlend();
  }
  if (entry && glTexture != batchTexture_) {
    gl_.BindTexture(GL_TEXTURE_2D, glTexture);
    batchTexture_ = glTexture;
  }
  batchShading_ = shading;
  batchTint_ = tint;
  // Two triangles of the fan top-left, top-right, bottom-right, bottom-left, by index: the
  // rasteriser recognises each six indices as one rectangle (drawn as such, far cheaper than
  // two triangles), which it cannot where a long vertex array is cut into pieces.
  const auto first = static_cast<GLushort>(batch_.size());
  for (const Vertex& c : corners) {
    batch_.push_back(GlVertex{c.x, c.y, c.u, c.v,
                              {static_cast<std::uint8_t>(c.argb >> 16),
                               static_cast<std::uint8_t>(c.argb >> 8),
                               static_cast<std::uint8_t>(c.argb),
                               static_cast<std::uint8_t>(c.argb >> 24)}});
  }
  for (int corner : {0, 1, 2, 0, 2, 3})
    batchIndices_.push_back(static_cast<GLushort>(first + corner));
}

void GlRenderDevice::Flush() {
  if (batch_.empty() || !context_) {
    batch_.clear();
    batchIndices_.clear();
    return;
  }
  const Program& program = programs_[static_cast<int>(batchShading_)];
  if (!programBound_ || boundShading_ != batchShading_) {
    gl_.UseProgram(program.program);
    const TextureEntry* target = EntryOf(currentTarget_);
    const auto width = static_cast<float>(target ? target->width : area_.backBufferWidth);
    const auto height = static_cast<float>(target ? target->height : area_.backBufferHeight);
    // A target's first row is the top of what is drawn into it (as a picture's first row is
    // the top of the picture); the window's first row is its bottom. Everything is lifted by
    // kEdgeLift of an output pixel (see there).
    if (target) {
      gl_.Uniform4f(program.toClip, 2.0f / width, 2.0f / height, -1.0f,
                    -1.0f - kEdgeLift * 2.0f / height);
    } else {
      const auto outputHeight = static_cast<float>(std::max(area_.pixelHeight, 1));
      gl_.Uniform4f(program.toClip, 2.0f / width, -2.0f / height, -1.0f,
                    1.0f + kEdgeLift * 2.0f / outputHeight);
    }
    boundShading_ = batchShading_;
    programBound_ = true;
  }
  const GLsizei stride = sizeof(GlVertex);
  if (batchShading_ == Shading::kEvenlyTintedTexture)
    gl_.Uniform4f(program.evenTint, static_cast<float>((batchTint_ >> 16) & 0xFF) / 255.0f,
                  static_cast<float>((batchTint_ >> 8) & 0xFF) / 255.0f,
                  static_cast<float>(batchTint_ & 0xFF) / 255.0f,
                  static_cast<float>(batchTint_ >> 24) / 255.0f);
  if (es2_) {
    UploadBatch();
  } else {
    gl_.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, &batch_[0].x);
    gl_.VertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, &batch_[0].u);
    gl_.VertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &batch_[0].rgba);
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchIndices_.size()), GL_UNSIGNED_SHORT,
                     batchIndices_.data());
  }
  batch_.clear();
  batchIndices_.clear();
}

// WebGL draws no client-side arrays: the batch goes into the two buffers (bound since Create,
// replaced whole each time, which keeps the driver from waiting on the previous draw).
void GlRenderDevice::UploadBatch() {
  const GLsizei stride = sizeof(GlVertex);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(GlVertex)),
                 batch_.data(), GL_STREAM_DRAW);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batchIndices_.size() * sizeof(GLushort)),
                 batchIndices_.data(), GL_STREAM_DRAW);
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  gl_.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, x)));
  gl_.VertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GlVertex, u)));
  gl_.VertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(GlVertex, rgba)));
  gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchIndices_.size()), GL_UNSIGNED_SHORT,
                   nullptr);
}

void GlRenderDevice::Present() {
  if (!context_) return;
  Flush();
  const bool intoTarget = currentTarget_ != kNoTexture;
  if (intoTarget) gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  // Hands the frame to the rasteriser now: a window without a real front buffer (SDL's
  // offscreen driver) would otherwise gather frames until something reads them.
  gl_.Flush();
  surface_->Swap();
  // The window may have changed size (full screen, another display): the next frame fits.
  FitToWindow();
  AimAtCurrentTarget();
}

void GlRenderDevice::FitToWindow() {
  int drawableWidth = 0, drawableHeight = 0, windowWidth = 0, windowHeight = 0;
  surface_->OutputSize(drawableWidth, drawableHeight, windowWidth, windowHeight);
  area_ = FitBackBuffer(settings_.backBufferWidth, settings_.backBufferHeight, drawableWidth,
                        drawableHeight, windowWidth, windowHeight, settings_.integerScale);
  drawableHeight_ = drawableHeight;
  surface_->SetPictureArea(area_);
}

bool GlRenderDevice::ReadPixels(int x, int y, int width, int height, std::uint32_t* argb) {
  if (!context_ || width <= 0 || height <= 0) return false;
  Flush();
  const TextureEntry* target = EntryOf(currentTarget_);
  // OpenGL ES 2 reads RGBA only.
  const GLenum format = es2_ ? GL_RGBA : GL_BGRA;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  if (target) {
    gl_.ReadPixels(x, y, width, height, format, GL_UNSIGNED_BYTE, argb);
    if (es2_) SwapRedAndBlue(argb, count);
    return true;
  }
  // The window's rows go bottom-up: read them and turn them over.
  gl_.ReadPixels(x, drawableHeight_ - y - height, width, height, format, GL_UNSIGNED_BYTE, argb);
  if (es2_) SwapRedAndBlue(argb, count);
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::uint32_t* row = argb + static_cast<std::size_t>(top) * width;
    std::swap_ranges(row, row + width, argb + static_cast<std::size_t>(bottom) * width);
  }
  return true;
}

bool GlRenderDevice::TakeDeviceReset() {
  const bool reset = deviceReset_;
  deviceReset_ = false;
  return reset;
}

}  // namespace dusk
