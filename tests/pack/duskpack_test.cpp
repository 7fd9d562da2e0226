#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>

#include "platform/ui_language.h"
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
    // The messages are compared word for word: English unless a case asks for Japanese,
    // whatever the locale of the machine.
    SetLanguageOverride("en");
    root_ = MakeTestFolder("duskpack-test");
    ASSERT_FALSE(root_.empty());
    fs::create_directory(root_ / "src");
  }
  void TearDown() override {
    fs::remove_all(root_);
    SetLanguageOverride("");
  }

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

// A command line that names no command, an unknown one or a wrong number of arguments: one
// line saying which, then the usage, exit status 2, and nothing done; in the language chosen.
TEST_F(DuskpackTest, BadCommandLinesExitWithStatusTwoAndTheUsage) {
  WriteAll(root_ / "src" / "ok.txt", {'o', 'k'});
  const struct {
    const char* language;
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {"en", {}, "duskpack: no command given"},
      {"en", {"frobnicate"}, "duskpack: unknown command frobnicate"},
      {"en", {"--bogus"}, "duskpack: unknown option --bogus"},
      {"en", {"pack", Path("src")}, "duskpack: pack wants SRC_DIR OUT_BASE, not 1 argument"},
      {"en", {"list", Path("out"), "x"}, "duskpack: list wants BASE, not 2 arguments"},
      {"ja", {}, "duskpack: コマンドがありません"},
      {"ja", {"frobnicate"}, "duskpack: 不明なコマンド frobnicate"},
      {"ja", {"--bogus"}, "duskpack: 不明なオプション --bogus"},
      {"ja", {"list", Path("out"), "x"},
       "duskpack: list の引数は BASE です（2 個ではありません）"},
  };
  for (const auto& c : cases) {
    SetLanguageOverride(c.language);
    Result result = Run(c.args);
    EXPECT_EQ(result.status, 2) << c.line;
    const std::string usage =
        std::string(c.language) == "ja" ? kDuskpackUsageJapanese : kDuskpackUsage;
    EXPECT_EQ(result.err, c.line + "\n" + usage);
    EXPECT_TRUE(result.out.empty()) << c.line;
    EXPECT_FALSE(fs::exists(root_ / "out.afl")) << c.line;
  }
}

// Runs duskpack in a child process whose file size limit stops writes after `limit` bytes, as
// a full disk would (root too); returns the exit status, or -1 when the child did not exit.
int RunWithFileSizeLimit(const std::vector<std::string>& args, rlim_t limit) {
  pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit small{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::ostringstream out, err;
    ::_exit(RunDuskpack(args, out, err));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Packing over an archive writes both new files whole before either replaces the old pair:
// an index too big for the disk leaves the old index and data file together, as they were.
TEST_F(DuskpackTest, FailedPackKeepsTheOldPairTogether) {
  WriteAll(root_ / "src" / "okok.wav", sample::Sound(5000));
  ASSERT_EQ(Run({"pack", Path("src"), Path("gamedat")}).status, 0);
  const Bytes oldIndex = ReadAll(root_ / "gamedat.afl");
  const Bytes oldData = ReadAll(root_ / "gamedat.afd");

  fs::create_directory(root_ / "many");
  for (int i = 0; i < 400; ++i)
    WriteAll(root_ / "many" / (std::string(200, 'n') + std::to_string(i)), {1});
  EXPECT_EQ(RunWithFileSizeLimit({"pack", Path("many"), Path("gamedat")}, 40'000), 1);
  EXPECT_EQ(ReadAll(root_ / "gamedat.afl"), oldIndex);
  EXPECT_EQ(ReadAll(root_ / "gamedat.afd"), oldData);
  EXPECT_EQ(Run({"list", Path("gamedat")}).status, 0);
  for (const auto& entry : fs::directory_iterator(root_))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// Extracting over an old file on a disk too small for the new one: the old file stays whole
// and the message says why. The child mounts a small tmpfs in a mount namespace of its own;
// where it may not, the test is skipped.
TEST_F(DuskpackTest, ExtractOnAFullDiskKeepsTheOldOutput) {
  WriteAll(root_ / "src" / "noise.bin", sample::Noise(40'000, 3));
  ASSERT_EQ(Run({"pack", Path("src"), Path("gamedat")}).status, 0);
  const fs::path small = root_ / "small";
  fs::create_directory(small);
  enum Outcome { kKept = 0, kLost = 1, kNoFailure = 2, kNoMount = 77 };
  pid_t child = ::fork();
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0) {
      ::_exit(kNoMount);
    }
    const Bytes old(5000, 0x42);
    WriteAll(small / "out", old);
    std::ostringstream out, err;
    int status = RunDuskpack({"extract", Path("gamedat"), "noise.bin", (small / "out").string()},
                             out, err);
    if (status == 0) ::_exit(kNoFailure);
    bool said = err.str().find("No space left on device") != std::string::npos;
    ::_exit(ReadAll(small / "out") == old && said ? kKept : kLost);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "no permission to mount a tmpfs";
  EXPECT_EQ(WEXITSTATUS(status), kKept);
}

// No output is written through the old fixed temporary name "<out>.tmp": a link planted
// there is neither followed nor replaced.
TEST_F(DuskpackTest, OutputsNeverFollowALinkAtTheTemporaryName) {
  const Bytes noise = sample::Noise(20'000, 3);
  WriteAll(root_ / "src" / "noise.bin", noise);
  WriteAll(root_ / "noise.bin", noise);
  ASSERT_EQ(Run({"pack", Path("src"), Path("gamedat")}).status, 0);
  ASSERT_EQ(Run({"encode", "af2", Path("noise.bin"), Path("noise.bin.af2")}).status, 0);
  const Bytes old(5000, 0x42);
  struct Case { std::vector<std::string> args; std::string output; };
  const Case cases[] = {
      {{"extract", Path("gamedat"), "noise.bin", Path("out")}, "out"},
      {{"encode", "af", Path("noise.bin"), Path("out")}, "out"},
      {{"decode", Path("noise.bin.af2"), Path("out")}, "out"},
      {{"pack", Path("src"), Path("again")}, "again.afd"},
      {{"pack", Path("src"), Path("again")}, "again.afl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.output);
    WriteAll(root_ / "victim", old);
    fs::create_symlink(root_ / "victim", root_ / (c.output + ".tmp"));
    Result result = Run(c.args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadAll(root_ / "victim"), old);
    EXPECT_TRUE(fs::is_symlink(root_ / (c.output + ".tmp")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root_ / c.output)));
    fs::remove(root_ / (c.output + ".tmp"));
  }
  EXPECT_EQ(ReadAll(root_ / "out"), noise);
}

// The game looks names up by their Shift-JIS bytes ignoring ASCII letter case: any two names
// that meet under that rule are refused, wherever they sort.
TEST_F(DuskpackTest, NamesTheGameCannotTellApartAreRefused) {
  struct Case { const char* name; std::vector<std::string> files; std::string pair; };
  const Case cases[] = {
      {"letter case", {"A.bmp", "a.bmp"}, "\"A.bmp\" and \"a.bmp\""},
      {"case, not neighbours", {"B.txt", "a.txt", "b.txt"}, "\"B.txt\" and \"b.txt\""},
      {"one Shift-JIS form", {"\u301C.bmp", "\uFF5E.bmp"}, "\"\u301C.bmp\" and \"\uFF5E.bmp\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "src");
    fs::create_directory(root_ / "src");
    for (const std::string& file : c.files) WriteAll(root_ / "src" / file, {1});
    Result result = Run({"pack", Path("src"), Path("gamedat")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(c.pair), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(root_ / "gamedat.afl"));
  }
}

// An index that does not end on a whole record is damage, whatever could be listed; names are
// listed with their control characters escaped.
TEST_F(DuskpackTest, ListReportsADamagedIndexAndEscapesControlCharacters) {
  WriteAll(root_ / "src" / "a\x1b[31mred.txt", {'r'});
  WriteAll(root_ / "src" / "plain.txt", {'p'});
  ASSERT_EQ(Run({"pack", Path("src"), Path("gamedat")}).status, 0);
  Result listing = Run({"list", Path("gamedat")});
  ASSERT_EQ(listing.status, 0) << listing.err;
  EXPECT_NE(listing.out.find("a\\x1b[31mred.txt\t"), std::string::npos) << listing.out;
  EXPECT_EQ(listing.out.find('\x1b'), std::string::npos);

  const Bytes index = ReadAll(root_ / "gamedat.afl");
  const Bytes cut(index.begin(), index.end() - 3);
  Bytes extra = index;
  extra.push_back(0);
  extra.push_back(7);
  for (const Bytes& damaged : {cut, extra}) {
    WriteAll(root_ / "gamedat.afl", damaged);
    Result result = Run({"list", Path("gamedat")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("gamedat.afl is damaged"), std::string::npos) << result.err;
  }
  SetLanguageOverride("ja");
  Result japanese = Run({"list", Path("gamedat")});
  EXPECT_EQ(japanese.status, 1);
  EXPECT_NE(japanese.err.find("gamedat.afl は壊れています"), std::string::npos) << japanese.err;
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
