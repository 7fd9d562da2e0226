#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tests/archive/test_files.h"
#include "tests/pack/sample_data.h"
#include "tools/pack/commands.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;
using sample::Bytes;

struct Result {
  int status;
  std::string out;
  std::string err;
};

class DuskpackTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTestFolder("duskpack-test");
    ASSERT_FALSE(root_.empty());
    fs::create_directory(root_ / "src");
  }
  void TearDown() override { fs::remove_all(root_); }

  Result Run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int status = RunDuskpack(args, out, err);
    return {status, out.str(), err.str()};
  }
  std::string Path(const std::string& name) const { return (root_ / name).string(); }

  fs::path root_;
};

// The files of the round trip: every one must come back byte for byte.
std::vector<std::pair<std::string, Bytes>> Files() {
  return {
      {"empty.dat", {}},
      {"ten-thousand.bin", sample::Noise(10'000, 5)},
      {"sixty-thousand.bin", sample::Noise(60'000, 6)},
      {"sixty-thousand-one.bin", sample::Noise(60'001, 7)},
      {"run.bin", Bytes(300'000, 0x7F)},
      {"noise.bin", sample::Noise(200'000, 8)},
      {"MAPCHIP.bmp", sample::Picture(320, 96)},
      {"okok.wav", sample::Sound(40'000)},
      {"自機.bmp", sample::Skewed()},
  };
}

TEST_F(DuskpackTest, PackThenExtractReturnsEveryFileUnchanged) {
  for (const auto& [name, bytes] : Files()) WriteAll(root_ / "src" / name, bytes);
  fs::create_directory(root_ / "src" / "subfolder");  // not a regular file: left out
  ASSERT_EQ(Run({"pack", Path("src"), Path("gamedat")}).status, 0);

  for (const auto& [name, bytes] : Files()) {
    Result result = Run({"extract", Path("gamedat"), name, Path("out")});
    ASSERT_EQ(result.status, 0) << name << ": " << result.err;
    EXPECT_EQ(ReadAll(root_ / "out"), bytes) << name;
  }
  // Looked up like the game does: any case, with a suffix.
  ASSERT_EQ(Run({"extract", Path("gamedat"), "mapchip.BMP.af3", Path("out")}).status, 0);
  EXPECT_EQ(ReadAll(root_ / "out"), sample::Picture(320, 96));

  // One line per record, in name order: name, suffix, packed size, unpacked size.
  Result listing = Run({"list", Path("gamedat")});
  ASSERT_EQ(listing.status, 0) << listing.err;
  std::istringstream lines(listing.out);
  std::string line;
  std::vector<std::string> names;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name, suffix, packed, unpacked;
    ASSERT_TRUE(std::getline(fields, name, '\t') && std::getline(fields, suffix, '\t') &&
                std::getline(fields, packed, '\t') && std::getline(fields, unpacked))
        << line;
    names.push_back(name);
    EXPECT_TRUE(suffix == ".af" || suffix == ".af2" || suffix == ".af3") << line;
    EXPECT_EQ(unpacked, std::to_string(fs::file_size(root_ / "src" / name))) << line;
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"MAPCHIP.bmp", "empty.dat", "noise.bin", "okok.wav",
                                      "run.bin", "sixty-thousand-one.bin", "sixty-thousand.bin",
                                      "ten-thousand.bin", "自機.bmp"}));
}

TEST_F(DuskpackTest, EncodeAndDecodeSingleFiles) {
  Bytes picture = sample::Picture(64, 64);
  WriteAll(root_ / "pic.bmp", picture);
  for (std::string format : {"af", "af2", "af3"}) {
    std::string packed = Path("pic.bmp." + format);
    ASSERT_EQ(Run({"encode", format, Path("pic.bmp"), packed}).status, 0) << format;
    ASSERT_EQ(Run({"decode", packed, Path("back.bmp")}).status, 0) << format;
    EXPECT_EQ(ReadAll(root_ / "back.bmp"), picture) << format;
  }
}

TEST_F(DuskpackTest, FailuresExitWithOneLineOnStandardError) {
  WriteAll(root_ / "empty", {});
  WriteAll(root_ / "broken.af3", {0x03, 0x00, 0x01});
  WriteAll(root_ / "src" / "ok.txt", {'o', 'k'});
  ASSERT_EQ(Run({"pack", Path("src"), Path("gamedat")}).status, 0);
  fs::create_directory(root_ / "suffixed");
  WriteAll(root_ / "suffixed" / "pic.af2", {1});
  fs::create_directory(root_ / "cased");
  WriteAll(root_ / "cased" / "A.bmp", {1});
  WriteAll(root_ / "cased" / "a.BMP", {2});

  const std::vector<std::vector<std::string>> failures = {
      {},
      {"frobnicate"},
      {"pack", Path("src")},
      {"pack", Path("absent"), Path("out")},
      {"pack", Path("suffixed"), Path("out")},
      {"pack", Path("cased"), Path("out")},
      {"pack", Path("src"), Path("absent/out")},
      {"list", Path("absent")},
      {"extract", Path("gamedat"), "missing.txt", Path("out")},
      {"extract", Path("gamedat"), "../src/ok.txt", Path("out")},
      {"extract", Path("absent"), "ok.txt", Path("out")},
      {"encode", "af4", Path("empty"), Path("out")},
      {"encode", "af", Path("empty"), Path("out")},
      {"encode", "af2", Path("absent"), Path("out")},
      {"decode", Path("empty"), Path("out")},
      {"decode", Path("broken.af3"), Path("out")},
  };
  for (const std::vector<std::string>& args : failures) {
    Result result = Run(args);
    std::string shown = args.empty() ? "(none)" : args[0] + " " + (args.size() > 1 ? args[1] : "");
    EXPECT_EQ(result.status, 1) << shown;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << shown << result.err;
    EXPECT_FALSE(fs::exists(root_ / "out")) << shown;
  }
}

// The built program behaves as the function does (exit status, output files).
TEST_F(DuskpackTest, TheProgramExitsWithTheCommandsStatus) {
  const std::string program = std::string(DUSK_BINARY_DIR) + "/game/duskpack";
  WriteAll(root_ / "src" / "okok.wav", sample::Sound(5000));
  std::string pack = program + " pack " + Path("src") + " " + Path("gamedat") + " 2>/dev/null";
  std::string missing =
      program + " extract " + Path("gamedat") + " nothing " + Path("out") + " 2>/dev/null";
  int packStatus = std::system(pack.c_str());
  int missingStatus = std::system(missing.c_str());
  EXPECT_TRUE(WIFEXITED(packStatus) && WEXITSTATUS(packStatus) == 0);
  EXPECT_TRUE(WIFEXITED(missingStatus) && WEXITSTATUS(missingStatus) == 1);
  EXPECT_TRUE(fs::exists(root_ / "gamedat.afl") && fs::exists(root_ / "gamedat.afd"));
}

}  // namespace
}  // namespace dusk
