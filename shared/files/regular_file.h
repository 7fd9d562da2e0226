#pragma once
// Opening files that come from outside the program (the records, maps, replays, the archive,
// pictures, sounds, music) for reading. Only regular files are read: a FIFO blocks open() and
// read() until something writes to it, a device can stream without end, a folder reads as
// nothing. Every reader opens through here, so all of them refuse such names alike and at once.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace dusk {

// An error number beside errno's own: the path names a FIFO, a device or a socket.
inline constexpr int kNotRegularFile = 0x10000;

// The text for an error number in a message: "not a regular file", or strerror's.
std::string FileErrorText(int error);

// Opens a regular file read-only, following symbolic links, without ever blocking. Returns the
// descriptor, or -1 with `*error` set to errno's number (ENOENT when nothing is there), EISDIR
// for a folder or kNotRegularFile for anything else that is not a regular file.
int OpenRegularFile(const std::filesystem::path& path, int* error);

// The same as a stdio stream opened "rb"; nullptr on failure.
std::FILE* OpenRegularFileStream(const std::filesystem::path& path, int* error);

// Reads a whole regular file of at most `maxBytes` bytes into `bytes` (EFBIG when larger).
bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                     std::vector<std::uint8_t>& bytes, int* error);

}  // namespace dusk
