#include "shared/records/records_io.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dusk {
namespace {

namespace fs = std::filesystem;

class RecordsIo : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("dusk_records_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = folder_ / kRecordsFileName;
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }

  std::vector<unsigned char> FileBytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteBytes(const std::vector<unsigned char>& bytes) const {
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  static std::vector<unsigned char> BytesOf(const RecordsFile& r) {
    const auto* p = reinterpret_cast<const unsigned char*>(&r);
    return {p, p + sizeof r};
  }
  std::vector<fs::path> FolderEntries() const {
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(folder_)) entries.push_back(e.path());
    return entries;
  }

  fs::path folder_;
  fs::path path_;
};

std::int32_t IntAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST_F(RecordsIo, MissingFileGivesDefaultsAndWriteCreatesTheDefaultImage) {
  RecordsFile r;
  std::memset(&r, 0x5A, sizeof r);
  EXPECT_EQ(ReadRecords(r, path_), RecordsReadStatus::kMissing);
  ASSERT_TRUE(WriteRecords(r, path_));
  std::vector<unsigned char> bytes = FileBytes();
  ASSERT_EQ(bytes.size(), kRecordsFileSize);
  EXPECT_EQ(bytes, BytesOf(DefaultRecords()));

  // The default image, field by field at its file offsets.
  struct Expected { std::size_t offset; std::int32_t value; };
  const Expected table[] = {
      {0x000, 0}, {0x008, 1}, {0x014, 8}, {0x018, 1}, {0x01C, 8}, {0x020, 1},
      {0x02C, 0}, {0x030, 1}, {0x034, 2}, {0x038, 3},
      {0x054, 1}, {0x058, 0}, {0x05C, 7}, {0x060, 2},
      {0x07C, 200000}, {0x080, 1}, {0x084, 190000}, {0x114, 10000}, {0x118, 1},
      {0x194, 1}, {0x198, 0}, {0x19C, 1}, {0x1A0, 1}, {0x1A4, 1}, {0x1A8, 2},
      {0x1AC, -1}, {0x978, -1}, {0x97C, 0},
  };
  for (const Expected& e : table) EXPECT_EQ(IntAt(bytes, e.offset), e.value) << e.offset;
  for (std::size_t reserved : {0x03Cu, 0x064u}) {
    for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(bytes[reserved + i], 0) << reserved + i;
  }
  EXPECT_EQ(std::string(bytes.begin() + 0x11C, bytes.begin() + 0x194), std::string(120, 'a'));
}

TEST_F(RecordsIo, ShortFileOverlaysOnlyItsOwnBytes) {
  std::vector<unsigned char> hundred(100, 0);
  hundred[0x08] = 3;   // starLevel
  hundred[0x14] = 2;   // musicVolume
  hundred[0x60] = 5;   // mouseMenuButton, the last whole field inside 100 bytes
  hundred[0x63] = 0;
  WriteBytes(hundred);
  RecordsFile r;
  ASSERT_EQ(ReadRecords(r, path_), RecordsReadStatus::kRead);
  std::vector<unsigned char> expected = BytesOf(DefaultRecords());
  std::copy(hundred.begin(), hundred.end(), expected.begin());
  EXPECT_EQ(BytesOf(r), expected);
  EXPECT_EQ(r.starLevel, 3);
  EXPECT_EQ(r.musicVolume, 2);
  EXPECT_EQ(r.mouseMenuButton, 5);
  EXPECT_EQ(r.ranking[0].score, 200000);  // beyond the file: defaults
}

TEST_F(RecordsIo, LongFileReadsFirstBlockAndNextWriteTruncates) {
  std::vector<unsigned char> bytes(kRecordsFileSize + 500, 0x11);
  WriteBytes(bytes);
  RecordsFile r;
  ASSERT_EQ(ReadRecords(r, path_), RecordsReadStatus::kRead);
  EXPECT_EQ(r.autoSaveBestReplay, 0x11111111);
  ASSERT_TRUE(WriteRecords(r, path_));
  EXPECT_EQ(FileBytes(), std::vector<unsigned char>(kRecordsFileSize, 0x11));
}

TEST_F(RecordsIo, ValuesOutOfRangeRoundTripUnchanged) {
  RecordsFile r = DefaultRecords();
  r.missionsOpen = 0;  // turning 0 into 1 is the game's job, not the reader's
  r.screenSize = 77;
  r.difficulty = -3;
  r.bestTimes[25][4] = 216000;
  r.rankingNames[19] = {'z', 'y', '\0', '\xff', 'A', ' '};
  ASSERT_TRUE(WriteRecords(r, path_));
  RecordsFile back;
  ASSERT_EQ(ReadRecords(back, path_), RecordsReadStatus::kRead);
  EXPECT_EQ(BytesOf(back), BytesOf(r));
}

// The full-screen scaling choice lives in the first int of the old first reserved area: old
// files hold 0 there and keep filling the screen; only 1 means whole multiples, and whatever
// a file holds goes back unchanged.
TEST_F(RecordsIo, IntegerScaleIsReadFromItsOffsetAndOnlyOneMeansWholeSteps) {
  struct Case { std::int32_t stored; bool wholeSteps; };
  const Case cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}, {0x7FFFFFFF, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    std::vector<unsigned char> bytes = BytesOf(DefaultRecords());
    std::memcpy(bytes.data() + 0x03C, &c.stored, sizeof c.stored);
    WriteBytes(bytes);
    RecordsFile r;
    ASSERT_EQ(ReadRecords(r, path_), RecordsReadStatus::kRead);
    EXPECT_EQ(r.integerScale, c.stored);
    EXPECT_EQ(ScalesInWholeSteps(r), c.wholeSteps);
    EXPECT_EQ(r.mouseAccelButton, 1);  // the neighbours stay where they were
    EXPECT_EQ(r.padMenuButton, 3);
    ASSERT_TRUE(WriteRecords(r, path_));
    EXPECT_EQ(FileBytes(), bytes);
  }
}

// A file that is there but cannot be read is told apart from a missing one, with its reason.
// A folder in place of the file stops root as well; a mode of 000 only stops other users.
TEST_F(RecordsIo, UnreadableFileIsToldFromMissingOneAndKeepsDefaults) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& path);
    int error;
    bool stopsRoot;
  };
  const Case cases[] = {
      {"folder in place of the file", [](const fs::path& p) { fs::create_directories(p); },
       EISDIR, true},
      {"no read permission",
       [](const fs::path& p) {
         std::ofstream(p) << "played records";
         fs::permissions(p, fs::perms::none);
       },
       EACCES, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.stopsRoot && ::geteuid() == 0) continue;
    fs::remove_all(path_);
    c.make(path_);
    RecordsFile r;
    std::memset(&r, 0x5A, sizeof r);
    int error = 0;
    EXPECT_EQ(ReadRecords(r, path_, &error), RecordsReadStatus::kUnreadable);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(BytesOf(r), BytesOf(DefaultRecords()));
    for (UiLanguage language : {UiLanguage::kJapanese, UiLanguage::kEnglish})
      EXPECT_NE(RecordsUnreadableMessage(path_, error, language).find(std::strerror(c.error)),
                std::string::npos);
  }
}

TEST_F(RecordsIo, FailedWriteKeepsOldFileAndLeavesNoTemporary) {
  RecordsFile old = DefaultRecords();
  old.musicVolume = 3;
  ASSERT_TRUE(WriteRecords(old, path_));

  // A folder in the way of the rename: the write fails after the temporary was complete.
  fs::path blocked = folder_ / "blocked";
  fs::create_directories(blocked / "child");
  EXPECT_FALSE(WriteRecords(DefaultRecords(), blocked));
  EXPECT_TRUE(fs::is_directory(blocked));

  // A folder that cannot be written: nothing is created, the old file stays.
  if (::geteuid() != 0) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteRecords(DefaultRecords(), path_));
    fs::permissions(folder_, fs::perms::owner_all);
  }
  RecordsFile back;
  ASSERT_EQ(ReadRecords(back, path_), RecordsReadStatus::kRead);
  EXPECT_EQ(back.musicVolume, 3);
  EXPECT_EQ(FolderEntries().size(), 2u);  // common.dat and the blocking folder only
}

TEST_F(RecordsIo, WriteCutShortKeepsOldFileWhole) {
  RecordsFile old = DefaultRecords();
  old.effectVolume = 4;
  ASSERT_TRUE(WriteRecords(old, path_));

  // A child process whose file size limit stops the write after 1,000 bytes, as a full
  // disk would: the old file must survive whole and no temporary may be left behind.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    RecordsFile fresh = DefaultRecords();
    fresh.effectVolume = 6;
    int error = 0;
    ::_exit(WriteRecords(fresh, path_, &error) ? 0 : error);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), EFBIG);  // the reason comes back with the failure
  EXPECT_EQ(FileBytes(), BytesOf(old));
  EXPECT_EQ(FolderEntries().size(), 1u);
}

}  // namespace
}  // namespace dusk
