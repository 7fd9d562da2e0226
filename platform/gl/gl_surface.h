#pragma once
// What the OpenGL drawing device draws on: a window's context (SDL on the desktop, a WebGL
// canvas in the browser). The device's code is the same on both; the surface says which
// dialect its context speaks, where the functions are, and how large the output is.

#include "platform/picture_area.h"

namespace dusk {

enum class GlDialect {
  kDesktop21,  // OpenGL 2.1: client-side vertex arrays, pictures uploaded as BGRA
  kEs2,        // OpenGL ES 2 / WebGL 1: vertices from buffer objects, pictures as RGBA
};

class GlSurface {
 public:
  virtual ~GlSurface() = default;
  // Makes a context for the window and makes it current; false (with the reason on standard
  // error) when there is no window or the driver refuses.
  virtual bool CreateContext() = 0;
  virtual void DeleteContext() = 0;
  virtual GlDialect Dialect() const = 0;
  // The address of an OpenGL function of the current context, or null.
  virtual void* FunctionAddress(const char* name) = 0;
  // Shows what was drawn.
  virtual void Swap() = 0;
  // The output's size in drawable pixels and in the window's own coordinates.
  virtual void OutputSize(int& drawableWidth, int& drawableHeight, int& windowWidth,
                          int& windowHeight) = 0;
  // Where the device shows the back buffer (the pointer is mapped through it); none while
  // no device draws.
  virtual void SetPictureArea(const PictureArea& area) = 0;
  virtual void ClearPictureArea() = 0;
};

}  // namespace dusk
