/*
 * Stands in front of two drawing devices and forwards calls to whichever one started. Create tries
 * the OpenGL device first and SDL's renderer if that fails, and leaves active_ pointing at the
 * winner. While active_ is null, drawing calls do nothing and the others return a failure value
 * such as kNoTexture or false. The loss count runs on across devices, so an owner of render
 * targets can compare it with the value it last saw.
 */
#include "platform/sdl/window_render_device.h"

#include <cstring>

namespace dusk {

bool WindowRenderDevice::Create(const DeviceSettings& settings) {
  // Calling Create again first counts the old device's targets as lost; if both devices then fail,
  // active_ stays null.
  Release();
  if (gl_.Create(settings)) {
    active_ = &gl_;
    return true;
  }
  if (sdl_.Create(settings)) {
    active_ = &sdl_;
    return true;
  }
  return false;
}

void WindowRenderDevice::Release() {
  // Whoever keeps drawn targets must see a loss also when the next device is the other one.
  if (active_) lossesBefore_ += active_->RenderTargetLosses() + 1;
  // The losses are read before this point, while active_ is still set. If the device reported 2,
  // then 3 is added, so the total moves on even when the next device starts at 0. A second Release
  // adds nothing.
  gl_.Release();
  sdl_.Release();
  active_ = nullptr;
}

unsigned WindowRenderDevice::RenderTargetLosses() const {
  return lossesBefore_ + (active_ ? active_->RenderTargetLosses() : 0);
}

TextureHandle WindowRenderDevice::CreateTexture(const Image& image) {
  return active_ ? active_->CreateTexture(image) : kNoTexture;
}

void WindowRenderDevice::DestroyTexture(TextureHandle texture) {
  if (active_) active_->DestroyTexture(texture);
}

void WindowRenderDevice::Clear(std::uint32_t argb) {
  if (active_) active_->Clear(argb);
}

void WindowRenderDevice::DrawQuad(TextureHandle texture, const Vertex (&corners)[4]) {
  if (active_) active_->DrawQuad(texture, corners);
}

void WindowRenderDevice::SetBlendMode(BlendMode mode) {
  if (active_) active_->SetBlendMode(mode);
}

void WindowRenderDevice::Present() {
  if (active_) active_->Present();
}

bool WindowRenderDevice::ReadPixels(int x, int y, int width, int height, std::uint32_t* argb) {
  return active_ && active_->ReadPixels(x, y, width, height, argb);
}

bool WindowRenderDevice::TakeDeviceReset() { return active_ && active_->TakeDeviceReset(); }

TextureHandle WindowRenderDevice::CreateRenderTarget(int width, int height) {
  return active_ ? active_->CreateRenderTarget(width, height) : kNoTexture;
}

bool WindowRenderDevice::SetRenderTarget(TextureHandle target) {
  return active_ && active_->SetRenderTarget(target);
}

void WindowRenderDevice::NoteDeviceReset() {
  // NoteDeviceReset is no override of RenderDevice, so the concrete member is found by comparing
  // addresses.
  if (active_ == &gl_) gl_.NoteDeviceReset();
  if (active_ == &sdl_) sdl_.NoteDeviceReset();
}

const char* WindowRenderDevice::BackendName() const {
  if (active_ == &gl_) return "opengl";
  // SDL's own OpenGL backend is told apart from ours.
  if (active_ == &sdl_)
    return std::strcmp(sdl_.BackendName(), "opengl") == 0 ? "SDL opengl" : sdl_.BackendName();
  return "";
}

}  // namespace dusk
