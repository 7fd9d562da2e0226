// The safe writer replaces only a regular file and leaves it what it was: a symbolic link is
// written through to its file, permission bits stay, a read-only file is a reported failure,
// and a FIFO, a device or a folder is refused untouched. No temporary is ever left behind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "shared/files/file_block.h"
#include "shared/files/regular_file.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

// Runs WriteFileReplacing on a path named "target" for a table of things that may already be
// there. Each row makes its target, gives the error expected and checks what is left afterwards.
// The fixture supplies a fresh folder with an "elsewhere" folder inside for links to point into,
// and a fixed umask so that permission bits can be compared. After the row's own check the whole
// tree is searched for leftover temporaries.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary that closes at the end of its statement, so the text is on file before
// the mode changes. Setting the mode last lets a read-only file be filled, and the umask does not
// touch it.
void WriteText(const fs::path& path, const std::string& text, fs::perms mode) {
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, mode);
}

// Follows symbolic links, so a link would give the mode of the file it leads to.
fs::perms ModeOf(const fs::path& path) { return fs::status(path).permissions(); }

// What is at "target" in the folder before the write, and what must hold after it.
struct Target {
  const char* name;
  std::function<void(const fs::path& folder)> make;
  int error;  // 0: the write succeeds
  std::function<void(const fs::path& folder)> check;
};

void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
// Mode 0660. Under the fixture's umask of 022 a newly created file cannot have the group write
// bit, so a writer that does not restore the old mode fails this row.
constexpr auto kGroupShared = kOwnerOnly | fs::perms::group_read | fs::perms::group_write;
constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

const Target kTargets[] = {
    {"link_to_a_file_elsewhere",
     [](const fs::path& f) {
       WriteText(f / "elsewhere/common.dat", "old", kOwnerOnly);
       fs::create_symlink(f / "elsewhere/common.dat", f / "target");
     },
     0,
     [](const fs::path& f) {
       EXPECT_TRUE(fs::is_symlink(f / "target"));
       EXPECT_EQ(Contents(f / "elsewhere/common.dat"), "new");
       EXPECT_EQ(ModeOf(f / "elsewhere/common.dat"), kOwnerOnly);
     }},
    {"chain_of_relative_links",
     [](const fs::path& f) {
       WriteText(f / "elsewhere/file", "old", kOwnerOnly);
       // A relative link is resolved from the folder that holds it, not from the working
       // directory: target leads to second, and second to elsewhere/file.
       fs::create_symlink("second", f / "target");
       fs::create_symlink("elsewhere/file", f / "second");
     },
     0,
     [](const fs::path& f) {
       EXPECT_TRUE(fs::is_symlink(f / "target"));
       EXPECT_TRUE(fs::is_symlink(f / "second"));
       EXPECT_EQ(Contents(f / "elsewhere/file"), "new");
     }},
    {"link_to_a_file_not_made_yet",
     [](const fs::path& f) { fs::create_symlink("elsewhere/first", f / "target"); }, 0,
     [](const fs::path& f) {
       // The link dangles before the write, so the file has to be created at its far end; SetUp
       // has already made the folder for it.
       EXPECT_TRUE(fs::is_symlink(f / "target"));
       EXPECT_EQ(Contents(f / "elsewhere/first"), "new");
     }},
    {"owner_only_file", [](const fs::path& f) { WriteText(f / "target", "old", kOwnerOnly); }, 0,
     [](const fs::path& f) {
       EXPECT_EQ(Contents(f / "target"), "new");
       EXPECT_EQ(ModeOf(f / "target"), kOwnerOnly);
     }},
    {"group_writable_file",
     [](const fs::path& f) { WriteText(f / "target", "old", kGroupShared); }, 0,
     [](const fs::path& f) {
       EXPECT_EQ(Contents(f / "target"), "new");
       EXPECT_EQ(ModeOf(f / "target"), kGroupShared);
     }},
    {"read_only_file", [](const fs::path& f) { WriteText(f / "target", "old", kReadOnly); },
     EACCES,
     [](const fs::path& f) {
       // Renaming over a file needs write permission on the folder, not on the file, so a plain
       // rename would succeed here and lose the old text.
       EXPECT_EQ(Contents(f / "target"), "old");
       EXPECT_EQ(ModeOf(f / "target"), kReadOnly);
     }},
    {"link_to_a_read_only_file",
     [](const fs::path& f) {
       WriteText(f / "elsewhere/file", "old", kReadOnly);
       fs::create_symlink(f / "elsewhere/file", f / "target");
     },
     EACCES, [](const fs::path& f) { EXPECT_EQ(Contents(f / "elsewhere/file"), "old"); }},
    {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "target").c_str(), 0600), 0); },
     kNotRegularFile,
     [](const fs::path& f) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(f / "target"))); }},
    {"device",
     [](const fs::path& f) {
       // A null device of our own: the system's is not to be put at risk by a faulty writer.
       if (::mknod((f / "target").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
         GTEST_SKIP() << "cannot make a device here: " << std::strerror(errno);
     },
     kNotRegularFile,
     [](const fs::path& f) {
       // symlink_status looks at the entry itself, so a link put in place of the device would be
       // noticed.
       EXPECT_TRUE(fs::is_character_file(fs::symlink_status(f / "target")));
     }},
    {"folder", [](const fs::path& f) { fs::create_directory(f / "target"); }, EISDIR,
     [](const fs::path& f) { EXPECT_TRUE(fs::is_directory(fs::symlink_status(f / "target"))); }},
};

class ReplacingWrite : public ::testing::TestWithParam<Target> {
 protected:
  void SetUp() override {
    // The mask belongs to the whole process; the old one is kept so that TearDown can put it back.
    oldMask_ = ::umask(022);
    folder_ = fs::temp_directory_path() / ("dusk_replacing_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "elsewhere");
  }
  void TearDown() override {
    fs::remove_all(folder_);
    ::umask(oldMask_);
  }
  fs::path folder_;
  mode_t oldMask_ = 0;
};

TEST_P(ReplacingWrite, KeepsWhatTheTargetIs) {
  const Target& target = GetParam();
  target.make(folder_);
  // A failed ASSERT or a GTEST_SKIP inside `make` leaves only that lambda, so the test has to stop
  // itself here.
  if (IsSkipped() || HasFatalFailure()) return;
  // Success has to store 0: starting from -1, an error left untouched fails the rows that expect
  // 0.
  int error = -1;
  EXPECT_EQ(WriteFileReplacing(folder_ / "target", "new", 3, &error), target.error == 0);
  EXPECT_EQ(error, target.error) << FileErrorText(error);
  target.check(folder_);
  // The search goes into subfolders because a write through a link may put its temporary beside
  // the linked file in elsewhere.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
        << "left behind: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Table, ReplacingWrite, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dusk::test
