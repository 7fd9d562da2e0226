/*
 * Draws coloured or textured quads through an SDL renderer that belongs either to a window or to a
 * caller's surface. Create has to succeed before anything is drawn. DrawQuad only gathers corners
 * in the batch, and calls that change the target, the blend mode or the picture flush it first.
 * Textures live in a slot table and are known outside by handles. After presenting, the device
 * tells the window where the picture lies, so that mouse positions and screenshots match it.
 */
#include "platform/sdl/sdl_render_device.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/sdl_window.h"
#include "platform/texture_slots.h"

namespace dusk {
namespace {

// Returns null on failure, which lets Create try again with the software driver. The hints are
// read when the renderer is created, so they have to be set before that call; a second attempt
// overwrites the driver hint of the first.
SDL_Renderer* MakeRenderer(SDL_Window* window, bool software) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, software ? "software" : "opengl");
  // Naming a driver switches SDL's draw batching off unless it is asked for; the game's
  // thousands of small quads per frame need it (the drawing order is kept).
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Frame pacing is the game's own; the renderer must not wait for vertical sync.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  if (!renderer) std::fprintf(stderr, "SDL_CreateRenderer(): %s\n", SDL_GetError());
  return renderer;
}

// The casts keep the low eight bits after each shift: 0x80FF4000 becomes red 0xFF, green 0x40,
// blue 0x00 and alpha 0x80.
SDL_Color ToColour(std::uint32_t argb) {
  return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                   static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24)};
}

}  // namespace

// Quads waiting for one geometry call. They share the texture, null meaning plain vertex colours,
// and the blend mode in force when they were added.
struct SdlRenderDevice::Batch {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  SDL_Texture* texture = nullptr;
};

SdlRenderDevice::SdlRenderDevice(SdlWindow& window)
    : window_(&window), batch_(std::make_unique<Batch>()) {}

SdlRenderDevice::SdlRenderDevice(SDL_Surface* target)
    : target_(target), batch_(std::make_unique<Batch>()) {}

SdlRenderDevice::~SdlRenderDevice() { Release(); }

// Starts from nothing: Release drops the earlier renderer and its textures, so handles from before
// this call are no longer valid and the owner has to create its textures again.
bool SdlRenderDevice::Create(const DeviceSettings& settings) {
  Release();
  settings_ = settings;
  // The hardware device first; the reference rasteriser stands behind it, as the last of
  // the device attempts.
  if (target_) {
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    if (!renderer_) std::fprintf(stderr, "SDL_CreateSoftwareRenderer(): %s\n", SDL_GetError());
  } else if (window_) {
    renderer_ = MakeRenderer(window_->handle(), settings.software);
    if (!renderer_ && !settings.software) renderer_ = MakeRenderer(window_->handle(), true);
  }
  if (!renderer_) return false;
  // The back buffer keeps the chosen size whatever the window's size: full screen shows it
  // letterboxed and scaled, with its aspect ratio kept (by whole multiples when asked).
  SDL_RenderSetLogicalSize(renderer_, settings.backBufferWidth, settings.backBufferHeight);
  // A new renderer starts with whole-multiple scaling off, and this flag must say the same, or
  // FitScalingToOutput would skip a needed change. The picture area is published after the fitting
  // because it depends on the scaling chosen there.
  wholeStepsOn_ = false;
  FitScalingToOutput();
  PublishPictureArea();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The result is source + destination * (1 - source alpha): alpha 0 adds the source to the
  // picture, full alpha replaces it. Setting the mode on the renderer is the test for support, so
  // plain blending is put back afterwards.
  SDL_BlendMode one = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The software renderer knows no custom modes; additive blending is the closest look.
  sourceOneMode_ = SDL_SetRenderDrawBlendMode(renderer_, one) == 0 ? one : SDL_BLENDMODE_ADD;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  blend_ = BlendMode::kAlpha;
  deviceReset_ = false;
  return true;
}

// Gathered quads are dropped, not drawn. Textures go before the renderer, because destroying a
// renderer frees its textures too and the entries would then point at freed memory. May be called
// repeatedly or before Create.
void SdlRenderDevice::Release() {
  batch_->vertices.clear();
  batch_->indices.clear();
  batch_->texture = nullptr;
  for (TextureEntry& entry : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  textures_.clear();
  currentTarget_ = kNoTexture;
  if (renderer_) {
    SDL_DestroyRenderer(renderer_);
    if (window_) window_->ClearPictureArea();
  }
  renderer_ = nullptr;
  // Counted even when no renderer existed; a changed count tells users of render targets that
  // their contents are gone.
  ++targetLosses_;
}

const char* SdlRenderDevice::BackendName() const {
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
  return info.name;
}

// The entry's kAlpha has to agree with the blend mode set on the texture here, since ApplyBlend
// trusts the entry and skips SDL when they match.
TextureHandle SdlRenderDevice::Store(SDL_Texture* texture, bool target) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture,
                          settings_.linearFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const TextureEntry entry{texture, BlendMode::kAlpha, target};
  return StoreInFreeSlot(textures_, entry, [](const TextureEntry& e) { return !e.texture; });
}

// Handle 1 is slot 0. Zero, negative and too large handles and emptied slots give null. The
// pointer leads into the vector, so don't keep it across a Store, which may move the entries.
SdlRenderDevice::TextureEntry* SdlRenderDevice::EntryOf(TextureHandle texture) {
  if (texture <= 0 || static_cast<std::size_t>(texture) > textures_.size()) return nullptr;
  TextureEntry& entry = textures_[texture - 1];
  return entry.texture ? &entry : nullptr;
}

TextureHandle SdlRenderDevice::CreateTexture(const Image& image) {
  if (!renderer_ || image.width <= 0 || image.height <= 0) return kNoTexture;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) {
    std::fprintf(stderr, "SDL_CreateTexture(): %s\n", SDL_GetError());
    return kNoTexture;
  }
  // The row length is four bytes per pixel without padding, 256 bytes for a width of 64, so the
  // image must be tightly packed 32-bit ARGB.
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
  return Store(texture, false);
}

TextureHandle SdlRenderDevice::CreateRenderTarget(int width, int height) {
  if (!renderer_ || width <= 0 || height <= 0 || !SDL_RenderTargetSupported(renderer_))
    return kNoTexture;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    std::fprintf(stderr, "SDL_CreateTexture(target): %s\n", SDL_GetError());
    return kNoTexture;
  }
  // A new target's pixels are undefined until something is drawn.
  Flush();
  // The target in use is remembered and bound again after clearing the new one to transparent
  // black, so currentTarget_ stays right without being touched.
  SDL_Texture* drawingTo = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture) != 0) {
    std::fprintf(stderr, "SDL_SetRenderTarget(): %s\n", SDL_GetError());
    SDL_DestroyTexture(texture);
    return kNoTexture;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, drawingTo);
  return Store(texture, true);
}

// kNoTexture selects the back buffer. Handles of ordinary textures are refused, and on failure
// currentTarget_ keeps its old value. Waiting quads are flushed before the switch because they
// belong to the old target.
bool SdlRenderDevice::SetRenderTarget(TextureHandle target) {
  if (!renderer_) return false;
  if (target == currentTarget_) return true;
  SDL_Texture* texture = nullptr;
  if (target != kNoTexture) {
    const TextureEntry* entry = EntryOf(target);
    if (!entry || !entry->target) return false;
    texture = entry->texture;
  }
  Flush();
  if (SDL_SetRenderTarget(renderer_, texture) != 0) {
    std::fprintf(stderr, "SDL_SetRenderTarget(): %s\n", SDL_GetError());
    return false;
  }
  currentTarget_ = target;
  return true;
}

void SdlRenderDevice::DestroyTexture(TextureHandle texture) {
  if (texture <= 0 || static_cast<std::size_t>(texture) > textures_.size()) return;
  // Waiting quads may still use this texture, so they are drawn before it goes. A bound target is
  // likewise unbound first.
  Flush();
  if (texture == currentTarget_) SetRenderTarget(kNoTexture);
  TextureEntry& entry = textures_[texture - 1];
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry = TextureEntry{};
}

void SdlRenderDevice::Clear(std::uint32_t argb) {
  if (!renderer_) return;
  Flush();
  SDL_Color c = ToColour(argb);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

// The batch keeps its texture, so further quads with the same one can go on gathering.
void SdlRenderDevice::Flush() {
  if (batch_->vertices.empty()) return;
  SDL_RenderGeometry(renderer_, batch_->texture, batch_->vertices.data(),
                     static_cast<int>(batch_->vertices.size()), batch_->indices.data(),
                     static_cast<int>(batch_->indices.size()));
  batch_->vertices.clear();
  batch_->indices.clear();
}

int SdlRenderDevice::SdlBlendOf(BlendMode mode) const {
  switch (mode) {
    case BlendMode::kSourceOne:
      return sourceOneMode_;
    case BlendMode::kOpaque:
      return SDL_BLENDMODE_NONE;
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

// Blend modes belong to the texture in SDL, so a change made by SetBlendMode reaches a texture
// only when it is next drawn.
void SdlRenderDevice::ApplyBlend(TextureEntry& entry) {
  if (entry.blend == blend_) return;
  SDL_SetTextureBlendMode(entry.texture, static_cast<SDL_BlendMode>(SdlBlendOf(blend_)));
  entry.blend = blend_;
}

// A handle without a live texture draws the quad in its vertex colours alone. Such quads use the
// renderer's draw blend mode, which SetBlendMode keeps current.
void SdlRenderDevice::DrawQuad(TextureHandle texture, const Vertex (&corners)[4]) {
  if (!renderer_) return;
  TextureEntry* entry = EntryOf(texture);
  SDL_Texture* sdlTexture = entry ? entry->texture : nullptr;
  // The old quads must be flushed before batch_->texture changes, or they would be drawn with the
  // new texture.
  if (sdlTexture != batch_->texture || (entry && entry->blend != blend_)) {
    Flush();
    batch_->texture = sdlTexture;
    if (entry) ApplyBlend(*entry);
  }
  // Two triangles of the fan top-left, top-right, bottom-right, bottom-left.
  const int first = static_cast<int>(batch_->vertices.size());
  for (int i = 0; i < 4; ++i) {
    SDL_Vertex vertex;
    vertex.position = SDL_FPoint{corners[i].x, corners[i].y};
    vertex.color = ToColour(corners[i].argb);
    vertex.tex_coord = SDL_FPoint{corners[i].u, corners[i].v};
    batch_->vertices.push_back(vertex);
  }
  // Indices count from the quad's first vertex: the second quad in a batch starts at 4 and adds 4,
  // 5, 6 and 4, 6, 7.
  for (int corner : {0, 1, 2, 0, 2, 3}) batch_->indices.push_back(first + corner);
}

// Without a renderer the mode is only noted, and Create sets it back to kAlpha.
void SdlRenderDevice::SetBlendMode(BlendMode mode) {
  if (mode == blend_) return;
  Flush();
  blend_ = mode;
  if (renderer_)
    SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(SdlBlendOf(mode)));
}

void SdlRenderDevice::Present() {
  if (!renderer_) return;
  Flush();
  SDL_RenderPresent(renderer_);
  // The window may have changed size (full screen, another display): the next frame fits.
  FitScalingToOutput();
  PublishPictureArea();
}

// Where SDL letterboxes the logical size into the window, for the pointer mapping and
// screenshots.
void SdlRenderDevice::PublishPictureArea() {
  // With a render target bound, the viewport and scale describe that target and not the window, so
  // the last published area stays.
  if (!window_ || !renderer_ || currentTarget_ != kNoTexture) return;
  PictureArea area;
  area.backBufferWidth = settings_.backBufferWidth;
  area.backBufferHeight = settings_.backBufferHeight;
  int left = 0, top = 0, right = 0, bottom = 0;
  // The first four values are in window coordinates, which can differ from pixels on a scaled
  // desktop.
  SDL_RenderLogicalToWindow(renderer_, 0, 0, &left, &top);
  SDL_RenderLogicalToWindow(renderer_, static_cast<float>(area.backBufferWidth),
                            static_cast<float>(area.backBufferHeight), &right, &bottom);
  area.x = static_cast<float>(left);
  area.y = static_cast<float>(top);
  area.width = static_cast<float>(right - left);
  area.height = static_cast<float>(bottom - top);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  float scaleX = 1.0f, scaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  // The viewport is reported in logical units, so the scale turns it into output pixels: x 80 and
  // width 640 at scale 2 give 160 and 1280.
  area.pixelX = static_cast<int>(static_cast<float>(viewport.x) * scaleX);
  area.pixelY = static_cast<int>(static_cast<float>(viewport.y) * scaleY);
  area.pixelWidth = static_cast<int>(static_cast<float>(viewport.w) * scaleX);
  area.pixelHeight = static_cast<int>(static_cast<float>(viewport.h) * scaleY);
  window_->SetPictureArea(area);
}

// Whole-multiple scaling below one would draw the back buffer at its own size and cut off
// whatever does not fit on a smaller output, so such an output is filled instead. While a
// render target is bound the renderer reports the target's size, so the window waits.
void SdlRenderDevice::FitScalingToOutput() {
  if (currentTarget_ != kNoTexture) return;
  bool wholeSteps = false;
  if (settings_.integerScale) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // A 640x480 back buffer passes on a 1920x1080 output but not on 600x480. If the size can't be
    // read, both values stay 0 and whole steps are off.
    wholeSteps = width >= settings_.backBufferWidth && height >= settings_.backBufferHeight;
  }
  if (wholeSteps == wholeStepsOn_) return;
  SDL_RenderSetIntegerScale(renderer_, wholeSteps ? SDL_TRUE : SDL_FALSE);
  wholeStepsOn_ = wholeSteps;
}

// Reads from the bound target, in output pixels rather than logical units. The caller provides
// room for width * height values; the flush brings in quads still waiting.
bool SdlRenderDevice::ReadPixels(int x, int y, int width, int height, std::uint32_t* argb) {
  if (!renderer_) return false;
  Flush();
  SDL_Rect rect{x, y, width, height};
  return SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, argb, width * 4) == 0;
}

// Reports a reset once and clears it; the count of target losses is left alone.
bool SdlRenderDevice::TakeDeviceReset() {
  bool reset = deviceReset_;
  deviceReset_ = false;
  return reset;
}

}  // namespace dusk
