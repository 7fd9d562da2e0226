#pragma once
// Screenshots: the window's picture saved as a PNG file named by the date and time.

#include <SDL.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/render_device.h"
#include "platform/sdl/sdl_window.h"

namespace dusk {

// The file name of a screenshot taken at `when` (local time), e.g. 2026-12-15_07-30-05.png;
// `attempt` above 0 tells apart shots taken within the same second.
std::string ScreenshotFileName(std::time_t when, int attempt);

// Reads what `device` has drawn into `window` (before it is presented) and saves it in
// `folder`, which is created when missing, as a new file written whole (a full disk leaves
// none). Its full path, or why it failed, goes to standard error. Returns the path, or an
// empty one on failure.
std::filesystem::path SaveScreenshot(const SdlWindow& window, RenderDevice& device,
                                     const std::filesystem::path& folder);

}  // namespace dusk
