#pragma once
// A private working folder for a whole game run: data/ with small generated pictures, and the
// process's working folder (where the single-instance lock lives) moved there for the test's
// duration.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/render/bitmap_fixture.h"

namespace dusk::testing {

class GameFolder {
 public:
  GameFolder() {
    root_ = std::filesystem::temp_directory_path() /
            ("dusk_shell_run_" + std::to_string(getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
  }
  ~GameFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(root_);
  }

  // Every picture start-up and the opening load: checkerboards of the colour key and white.
  void WritePictures() {
    const auto checker = [](int x, int y) -> std::uint32_t {
      return ((x / 4 + y / 4) % 2) ? 0xFFFFFFu : 0x1F3345u;
    };
    for (const char* name : {"font32.bmp", "font16.bmp", "自機.bmp", "BAR.bmp", "enemy&item.bmp"})
      WriteBitmap24(root_ / "data" / name, 256, 256, checker);
    for (const char* name : {"MAPCHIP.bmp", "title0.bmp", "title1.bmp", "tiltemoji.bmp", "logo.bmp"})
      WriteBitmap24(root_ / "data" / name, 512, 512, checker);
  }

  // A PCM WAV of `seconds` of a quiet tone, 44,100 Hz, 16-bit mono.
  void WriteTone(const std::string& name, double seconds) {
    const int frames = static_cast<int>(44100 * seconds);
    std::vector<std::int16_t> samples(frames);
    for (int i = 0; i < frames; ++i)
      samples[i] = static_cast<std::int16_t>(3000 * std::sin(i * 2 * 3.14159265 * 440 / 44100));
    std::ofstream out(root_ / "data" / name, std::ios::binary);
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * 2);
    out.write("RIFF", 4);
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(44100);
    put32(88200);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
  }

  void Remove(const std::string& name) { std::filesystem::remove(root_ / "data" / name); }
  std::filesystem::path path(const std::string& name) const { return root_ / name; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace dusk::testing
