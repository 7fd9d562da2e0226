#pragma once
// Where the decoders read packed bytes from and write unpacked bytes to. Files in the game,
// memory in the packer's checks, the tests, the fuzz targets and the benchmarks.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dusk {

// Packed bytes read at any offset (the recent-byte format reads three streams of one file).
class PackedInput {
 public:
  virtual ~PackedInput() = default;
  // Copies up to n bytes from offset into dst; returns how many (0 at the end or on error).
  virtual size_t ReadAt(uint64_t offset, uint8_t* dst, size_t n) = 0;
};

// Unpacked bytes appended in order.
class UnpackedOutput {
 public:
  virtual ~UnpackedOutput() = default;
  // False when the bytes could not be stored (disk full, write error).
  virtual bool Write(const uint8_t* src, size_t n) = 0;
};

class MemoryInput final : public PackedInput {
 public:
  explicit MemoryInput(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  size_t ReadAt(uint64_t offset, uint8_t* dst, size_t n) override;

 private:
  std::span<const uint8_t> bytes_;
};

// Reads an open file descriptor with pread, so no shared file position is involved.
class FileInput final : public PackedInput {
 public:
  FileInput() = default;
  ~FileInput() override;
  FileInput(const FileInput&) = delete;
  FileInput& operator=(const FileInput&) = delete;
  // Opens a regular file only (see shared/files/regular_file.h).
  bool Open(const std::string& path);
  size_t ReadAt(uint64_t offset, uint8_t* dst, size_t n) override;
  // Why the last Open failed: errno's number or kNotRegularFile.
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

class MemoryOutput final : public UnpackedOutput {
 public:
  bool Write(const uint8_t* src, size_t n) override;
  std::vector<uint8_t> bytes;
};

// Counts the bytes and drops them (sizes in listings, benchmarks, fuzzing).
class CountingOutput final : public UnpackedOutput {
 public:
  bool Write(const uint8_t*, size_t n) override {
    count += n;
    return true;
  }
  uint64_t count = 0;
};

// Creates (or truncates) a file and writes to it; Close reports whether everything landed.
class FileOutput final : public UnpackedOutput {
 public:
  FileOutput() = default;
  ~FileOutput() override;
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;
  bool Create(const std::string& path);
  bool Write(const uint8_t* src, size_t n) override;
  bool Close();

 private:
  int fd_ = -1;
  bool failed_ = false;
};

}  // namespace dusk
