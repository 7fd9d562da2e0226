/*
 * Asks SDL which window system is behind a window and returns the X11 id or 0.
 */
#include "platform/sdl/sdl_native_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace dusk {

unsigned long X11WindowOf(SDL_Window* window) {
  if (window == nullptr) return 0;
  SDL_SysWMinfo info;
  // SDL checks this version before filling the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) return static_cast<unsigned long>(info.info.x11.window);
#endif
  return 0;
}

}  // namespace dusk
