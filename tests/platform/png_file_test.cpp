// Pictures (screenshots, dusksim's pictures) are written whole or not at all: a disk that
// fills part-way is a reported failure that leaves no file, and no temporary, behind.

#include <gtest/gtest.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/sdl/png_file.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

// A file-size limit makes writes past it fail as a full disk does (EFBIG instead of ENOSPC).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // fail the write, do not end the process
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

struct DiskCase {
  const char* name;
  rlim_t limit;  // bytes a file may grow to; RLIM_INFINITY for a disk with room
};

void PrintTo(const DiskCase& disk, std::ostream* os) { *os << disk.name; }

class PngFile : public ::testing::TestWithParam<DiskCase> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("dusk_png_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Noise does not compress: the PNG is far larger than the small limit.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    auto* pixels = static_cast<std::uint32_t*>(surface_->pixels);
    std::uint32_t seed = 12345;
    for (int i = 0; i < 64 * 64; ++i) {
      seed = seed * 1664525u + 1013904223u;
      pixels[i] = 0xFF000000u | (seed >> 8);
    }
  }
  void TearDown() override {
    if (surface_) SDL_FreeSurface(surface_);
    fs::remove_all(folder_);
  }
  fs::path folder_;
  SDL_Surface* surface_ = nullptr;
};

TEST_P(PngFile, IsWrittenWholeOrReportedAndLeavesNothing) {
  const fs::path path = folder_ / "shot.png";
  std::string error;
  bool saved = false;
  {
    FileSizeLimit limit(GetParam().limit);
    saved = SavePngFile(surface_, path, error);
  }
  const bool room = GetParam().limit == RLIM_INFINITY;
  EXPECT_EQ(saved, room) << error;
  if (room) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 64);
    SDL_FreeSurface(loaded);
  } else {
    EXPECT_FALSE(error.empty());
  }
  // Nothing but the finished picture: no truncated file, no temporary.
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path(), path);
    ++files;
  }
  EXPECT_EQ(files, room ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Disks, PngFile,
                         ::testing::Values(DiskCase{"with_room", RLIM_INFINITY},
                                           DiskCase{"full_after_1k", 1024},
                                           DiskCase{"full_at_once", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dusk::test
