/*
 * Sets up the OpenGL device with the software setting cleared and, when a screenshot is named,
 * reads the frame out before presenting it.
 */
#include "platform/web/web_render_device.h"

#include <vector>

#include "platform/web/page_bridge.h"

namespace dusk {

bool WebRenderDevice::Create(const DeviceSettings& settings) {
  DeviceSettings web = settings;
  web.software = false;
  width_ = settings.backBufferWidth;
  height_ = settings.backBufferHeight;
  return gl_.Create(web);
}

void WebRenderDevice::Present() {
  if (!screenshotName_.empty() && gl_.IsReady() && gl_.SetRenderTarget(kNoTexture)) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
    if (gl_.ReadPixels(0, 0, width_, height_, pixels.data()))
      page::DownloadPng(pixels.data(), width_, height_, screenshotName_);
    // Cleared even if the read failed, so a request gets one try once the device is ready.
    screenshotName_.clear();
  }
  gl_.Present();
}

}  // namespace dusk
