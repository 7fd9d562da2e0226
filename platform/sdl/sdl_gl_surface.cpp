/*
 * Makes, presents and deletes the OpenGL context of an SdlWindow, and passes the picture area on
 * to that window. CreateContext comes before Swap, and it can be called again to replace the
 * context.
 */
#include "platform/sdl/sdl_gl_surface.h"

#include <cstdio>

#include "platform/sdl/sdl_window.h"

namespace dusk {

bool SdlGlSurface::CreateContext() {
  // An earlier context goes first, so a second call does not leak it.
  DeleteContext();
  if (!window_.handle()) return false;
  context_ = SDL_GL_CreateContext(window_.handle());
  if (!context_) {
    std::fprintf(stderr, "SDL_GL_CreateContext(): %s\n", SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(window_.handle(), context_);
  // Frame pacing is the game's own; presenting must not wait for vertical sync.
  SDL_GL_SetSwapInterval(0);
  return true;
}

void SdlGlSurface::DeleteContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  // Cleared so that a repeated call, such as the destructor's, does nothing.
  context_ = nullptr;
}

void SdlGlSurface::Swap() { SDL_GL_SwapWindow(window_.handle()); }

void SdlGlSurface::OutputSize(int& drawableWidth, int& drawableHeight, int& windowWidth,
                              int& windowHeight) {
  // Pixels here, window units below; the two differ on a scaled high-density display.
  SDL_GL_GetDrawableSize(window_.handle(), &drawableWidth, &drawableHeight);
  SDL_GetWindowSize(window_.handle(), &windowWidth, &windowHeight);
}

void SdlGlSurface::SetPictureArea(const PictureArea& area) { window_.SetPictureArea(area); }

void SdlGlSurface::ClearPictureArea() { window_.ClearPictureArea(); }

}  // namespace dusk
