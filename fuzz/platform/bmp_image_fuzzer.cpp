// Arbitrary bytes as a picture file: the BMP reader must refuse or decode them without reading
// outside the buffer, and a decoded image must hold exactly width x height pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dusk::Image image;
  if (dusk::DecodeBmpImage(data, size, image)) {
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) std::abort();
  }
  return 0;
}
