#include <SDL.h>

#include "platform/image.h"

namespace dusk {
namespace {

// Turns a decoded surface into opaque ARGB pixels with the colour key made transparent.
// The key compares red, green and blue only: bitmaps carry no meaningful alpha.
bool TakeSurface(SDL_Surface* loaded, Image& out) {
  out = Image{};
  if (!loaded) return false;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return false;
  bool ok = SDL_LockSurface(argb) == 0;
  if (ok) {
    out.width = argb->w;
    out.height = argb->h;
    out.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch);
      for (int x = 0; x < argb->w; ++x) {
        std::uint32_t rgb = row[x] & 0x00FFFFFFu;
        out.pixels[static_cast<std::size_t>(y) * argb->w + x] =
            rgb == (kColourKey & 0x00FFFFFFu) ? 0u : (rgb | 0xFF000000u);
      }
    }
    SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
  if (!ok) out = Image{};
  return ok;
}

}  // namespace

bool LoadBmpImage(const std::string& path, Image& out) {
  return TakeSurface(SDL_LoadBMP(path.c_str()), out);
}

bool DecodeBmpImage(const void* bytes, std::size_t size, Image& out) {
  if (size > static_cast<std::size_t>(INT32_MAX)) {
    out = Image{};
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  return TakeSurface(rw ? SDL_LoadBMP_RW(rw, 1) : nullptr, out);
}

}  // namespace dusk
