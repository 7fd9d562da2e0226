/*
 * Encodes a surface as PNG into memory and then hands the finished bytes to the file writer.
 * SDL_image writes through an SDL_RWops whose callbacks work on a MemoryFile, a byte vector with a
 * current position. Encoding ends before the path is touched, so a picture that cannot be encoded
 * leaves the disk as it was.
 */
#include "platform/sdl/png_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "shared/files/file_block.h"
#include "shared/files/regular_file.h"

namespace dusk {
namespace {

// An SDL_RWops that gathers what is written into a growing byte vector.
struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  // Where the next read or write starts. A seek may set it past the end of bytes.
  std::size_t position = 0;
};

MemoryFile& FileOf(SDL_RWops* rw) { return *static_cast<MemoryFile*>(rw->hidden.unknown.data1); }

Sint64 MemorySize(SDL_RWops* rw) { return static_cast<Sint64>(FileOf(rw).bytes.size()); }

// The base stays 0 for RW_SEEK_SET. In a file of 100 bytes, an offset of -10 from RW_SEEK_END
// gives position 90; a result below 0 returns SDL's error value -1 and leaves the position alone.
Sint64 MemorySeek(SDL_RWops* rw, Sint64 offset, int whence) {
  MemoryFile& file = FileOf(rw);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(file.position);
  if (whence == RW_SEEK_END) base = static_cast<Sint64>(file.bytes.size());
  if (base + offset < 0) return SDL_SetError("seek before the start of the picture");
  file.position = static_cast<std::size_t>(base + offset);
  return static_cast<Sint64>(file.position);
}

size_t MemoryRead(SDL_RWops* rw, void* to, size_t size, size_t count) {
  MemoryFile& file = FileOf(rw);
  // Guards the next line: a size of 0 would divide by zero, and a position past the end would wrap
  // the unsigned subtraction.
  if (size == 0 || file.position >= file.bytes.size()) return 0;
  // Whole items only: with 10 bytes left, a size of 4 and a count of 5, two items (8 bytes) are
  // copied and the last 2 bytes stay unread.
  const size_t whole = std::min(count, (file.bytes.size() - file.position) / size);
  std::memcpy(to, file.bytes.data() + file.position, whole * size);
  file.position += whole * size;
  return whole;
}

size_t MemoryWrite(SDL_RWops* rw, const void* from, size_t size, size_t count) {
  MemoryFile& file = FileOf(rw);
  const size_t bytes = size * count;
  // Grows the vector only when the write passes its end: 4 bytes at position 8 of 10 make it 12
  // long. After a seek past the end, resize fills the gap with zeros.
  if (file.position + bytes > file.bytes.size()) file.bytes.resize(file.position + bytes);
  std::memcpy(file.bytes.data() + file.position, from, bytes);
  file.position += bytes;
  return count;
}

int MemoryClose(SDL_RWops* rw) {
  // Frees the SDL_RWops alone. The MemoryFile belongs to EncodePng, which still takes the bytes
  // out of it after the close.
  SDL_FreeRW(rw);
  return 0;
}

bool EncodePng(SDL_Surface* surface, std::vector<std::uint8_t>& png, std::string& error) {
  MemoryFile file;
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) {
    error = SDL_GetError();
    return false;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = MemorySize;
  rw->seek = MemorySeek;
  rw->read = MemoryRead;
  rw->write = MemoryWrite;
  rw->close = MemoryClose;
  // Points at a local variable, so the RWops must be closed before this function returns.
  rw->hidden.unknown.data1 = &file;
  // freedst 1: the RWops is closed (freed) whether or not the encoding succeeds.
  if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
    error = IMG_GetError();
    return false;
  }
  // Reached only on success; after a failure the caller's vector is unchanged.
  png = std::move(file.bytes);
  return true;
}

}  // namespace

bool SavePngFile(SDL_Surface* surface, const std::filesystem::path& path, std::string& error) {
  std::vector<std::uint8_t> png;
  if (surface == nullptr) {
    error = "no picture";
    return false;
  }
  if (!EncodePng(surface, png, error)) return false;
  int writeError = 0;
  if (!WriteFileReplacing(path, png.data(), png.size(), &writeError)) {
    error = FileErrorText(writeError);
    return false;
  }
  return true;
}

}  // namespace dusk
