#include "platform/sdl/sdl_screenshot.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/sdl/png_file.h"

namespace dusk {

std::string ScreenshotFileName(std::time_t when, int attempt) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  std::string name = stamp;
  if (attempt > 0) name += "_" + std::to_string(attempt + 1);
  return name + ".png";
}

std::filesystem::path SaveScreenshot(const SdlWindow& window, RenderDevice& device,
                                     const std::filesystem::path& folder) {
  if (!window.pictureArea()) return {};
  // Printed in the game's message language; the reasons are the system's own words.
  const bool japanese = window.messageLanguage() == UiLanguage::kJapanese;
  // The part of the window the game draws into, in its pixels (full screen letterboxes it).
  const PictureArea& drawn = *window.pictureArea();
  const SDL_Rect area{drawn.pixelX, drawn.pixelY, drawn.pixelWidth, drawn.pixelHeight};
  if (area.w <= 0 || area.h <= 0) return {};
  std::vector<std::uint32_t> pixels(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
  if (!device.ReadPixels(area.x, area.y, area.w, area.h, pixels.data())) {
    std::fprintf(stderr, japanese ? "スクリーンショット: 画像を読み取れません: %s\n"
                                  : "screenshot: cannot read the picture: %s\n",
                 SDL_GetError());
    return {};
  }
  // The back buffer's alpha is whatever blending left there; a screenshot is opaque.
  for (std::uint32_t& pixel : pixels) pixel |= 0xFF000000u;

  // The full path in messages: an installed game's working folder is not where the player
  // started it.
  std::error_code ec;
  const std::filesystem::path where = std::filesystem::absolute(folder, ec);
  std::filesystem::create_directories(where, ec);
  const std::time_t now = std::time(nullptr);
  std::filesystem::path path;
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = where / ScreenshotFileName(now, attempt);
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) break;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), area.w, area.h, 32, area.w * 4, SDL_PIXELFORMAT_ARGB8888);
  std::string error = SDL_GetError();
  const bool saved = surface && SavePngFile(surface, path, error);
  if (surface) SDL_FreeSurface(surface);
  if (!saved) {
    std::fprintf(stderr, japanese ? "スクリーンショット: %s に書き込めません: %s\n"
                                  : "screenshot: cannot write %s: %s\n",
                 path.string().c_str(), error.c_str());
    return {};
  }
  std::fprintf(stderr, japanese ? "スクリーンショット: %s\n" : "screenshot: %s\n",
               path.string().c_str());
  return path;
}

}  // namespace dusk
