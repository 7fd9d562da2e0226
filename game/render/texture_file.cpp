#include <cstdio>

#include "game/render/textures.h"
#include "shared/archive/archive_reader.h"

namespace dusk {

bool ReadTextureFile(const std::string& fileName, Image& out) {
  // One reader per load: each thread that loads pictures has its own.
  ArchiveReader reader;
  const std::string path = reader.ExtractFile(fileName);
  if (!reader.found() || !LoadBmpImage(path, out)) {
    std::fputs("D3DXCreateTextureFromFileEx() Error\n", stderr);
    return false;
  }
  reader.Cleanup();
  return true;
}

}  // namespace dusk
