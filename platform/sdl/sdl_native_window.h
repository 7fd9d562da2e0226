#pragma once
// The native window behind an SDL window, for the toolkits that must place their own windows
// in relation to it (the game's Qt dialogs). Kept apart: SDL's system header brings in Xlib,
// whose macros clash with ordinary names.

struct SDL_Window;

namespace dusk {

// The X11 window id of `window`; 0 when it is not an X11 window (Wayland, offscreen) or null.
unsigned long X11WindowOf(SDL_Window* window);

}  // namespace dusk
