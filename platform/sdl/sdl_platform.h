#pragma once
// The real backend: SDL2's video, events, renderer, keyboard, mouse and game controllers,
// and the steady clock. One per process; it initialises SDL and shuts it down again.

#include <memory>

#include "platform/platform_services.h"

namespace dusk {

class SdlPlatform {
 public:
  // Initialises SDL's video and game controller parts; check ok() before use.
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool ok() const { return ok_; }
  PlatformServices services();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  bool ok_ = false;
};

}  // namespace dusk
