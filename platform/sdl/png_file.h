#pragma once
// A surface saved as a PNG file: encoded in memory, then written through the safe writer
// (shared/files/replacement_file.h), so a full disk or any failed step leaves no file, or the
// old one whole, and is reported. Screenshots and dusksim's pictures are saved this way.

#include <SDL.h>

#include <filesystem>
#include <string>

namespace dusk {

// False with `error` set to the reason when the picture cannot be encoded or written.
bool SavePngFile(SDL_Surface* surface, const std::filesystem::path& path, std::string& error);

}  // namespace dusk
