#pragma once
// The browser backend: the canvas's window and input, WebGL drawing, OpenAL sound, the page's
// clock, the file picker and downloads. One per page.

#include <memory>
#include <string>

#include "platform/platform_services.h"

namespace dusk {

class WebPlatform {
 public:
  // `workingFolder`: absolute, where picked files and downloads are staged.
  explicit WebPlatform(const std::string& workingFolder);
  ~WebPlatform();
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  PlatformServices services();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace dusk
