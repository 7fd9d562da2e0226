/*
 * Builds the parts of the browser backend, connects them and hands their addresses to the game.
 * The window's pump drives two of them: it lets the dialogs offer a written save, and after Print
 * Screen it names a screenshot that the drawing device takes at its next present. The pointers
 * from services() last no longer than this object.
 */
#include "platform/web/web_platform.h"

#include <cstdio>
#include <ctime>

#include "platform/web/web_audio_device.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_file_dialogs.h"
#include "platform/web/web_input.h"
#include "platform/web/web_render_device.h"
#include "platform/web/web_window.h"

namespace dusk {
namespace {

// A screenshot's download name by the local date and time, e.g. 2026-12-15_07-30-05.png.
std::string ScreenshotName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "%Y-%m-%d_%H-%M-%S.png", &local);
  return name;
}

}  // namespace

// Members are built in declaration order, so the window has to stay ahead of the device and input
// constructed on it.
struct WebPlatform::Parts {
  explicit Parts(const std::string& folder) : device(window), input(window), dialogs(folder) {}
  WebWindow window;
  WebRenderDevice device;
  WebInput input;
  WebClock clock;
  std::unique_ptr<WebAudioDevice> audio;
  WebFileDialogs dialogs;
};

WebPlatform::WebPlatform(const std::string& workingFolder)
    : parts_(std::make_unique<Parts>(workingFolder)) {
  parts_->window.onScreenshot = [this] { parts_->device.TakeScreenshot(ScreenshotName()); };
  parts_->window.onPump = [this] { parts_->dialogs.Pump(); };
  std::string error;
  // Sound is optional: on failure services() hands out a null audio pointer.
  parts_->audio = WebAudioDevice::Open(&error);
  if (!parts_->audio) std::fprintf(stderr, "%s: playing without sound\n", error.c_str());
}

WebPlatform::~WebPlatform() {
  parts_->audio.reset();
  parts_->input.Close();
  // Released before the window closes, because Close deletes the WebGL context.
  parts_->device.Release();
  parts_->window.Close();
}

PlatformServices WebPlatform::services() {
  return PlatformServices{&parts_->window, &parts_->device, &parts_->input, &parts_->clock,
                          parts_->audio.get(), &parts_->dialogs};
}

}  // namespace dusk
