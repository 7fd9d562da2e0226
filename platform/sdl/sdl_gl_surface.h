#pragma once
// The SDL window as the OpenGL device's surface: an OpenGL 2.1 context of the window's,
// presented without waiting for vertical sync.

#include <SDL.h>

#include "platform/gl/gl_surface.h"

namespace dusk {

class SdlWindow;

class SdlGlSurface final : public GlSurface {
 public:
  explicit SdlGlSurface(SdlWindow& window) : window_(window) {}
  ~SdlGlSurface() override { DeleteContext(); }
  SdlGlSurface(const SdlGlSurface&) = delete;
  SdlGlSurface& operator=(const SdlGlSurface&) = delete;

  bool CreateContext() override;
  void DeleteContext() override;
  GlDialect Dialect() const override { return GlDialect::kDesktop21; }
  void* FunctionAddress(const char* name) override { return SDL_GL_GetProcAddress(name); }
  void Swap() override;
  void OutputSize(int& drawableWidth, int& drawableHeight, int& windowWidth,
                  int& windowHeight) override;
  void SetPictureArea(const PictureArea& area) override;
  void ClearPictureArea() override;

 private:
  SdlWindow& window_;
  SDL_GLContext context_ = nullptr;
};

}  // namespace dusk
