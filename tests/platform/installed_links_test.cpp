// A user's working folder across a reinstall under another prefix: the links the programs
// made follow the new installation whether or not the old one is still there, links to files
// it no longer has go, and the user's own files and links stay as they were.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/installed_links.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << path.filename().string();
}

class InstalledLinks : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    fs::remove_all(root_);
    // The first installation has a file the second dropped and a folder it lacks.
    for (const char* file : {"data/gamedat.afl", "data/dropped.bmp", "maps/stage01.map"})
      Touch(old_ / file);
    for (const char* file : {"data/gamedat.afl", "data/added.bmp", "bgm/track.ogg"})
      Touch(new_ / file);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Refresh(const fs::path& share) {
    std::string error;
    ASSERT_TRUE(RefreshInstalledLinks(user_, share, error)) << error;
  }
  fs::path Target(const char* link) const { return fs::read_symlink(user_ / link); }

  fs::path root_ = fs::temp_directory_path() / ("dusk_links_" + std::to_string(::getpid()));
  fs::path old_ = root_ / "old prefix/share/duskrift";
  fs::path new_ = root_ / "new/share/games/duskrift";
  fs::path user_ = root_ / "home/.local/share/duskrift";
};

// Parameter: whether the old installation is removed before the new one starts.
TEST_P(InstalledLinks, FollowTheCurrentInstallationAndLeaveTheUsersOwn) {
  Refresh(old_);
  ASSERT_EQ(Target("data/gamedat.afl"), old_ / "data/gamedat.afl");
  // The user's own: a file, a link to a file of theirs, a link into the old installation
  // under another name, and a file where an installed one would be linked.
  Touch(user_ / "data/mine.bmp");
  Touch(root_ / "mods/gamedat.afd");
  fs::create_symlink(root_ / "mods/gamedat.afd", user_ / "data/gamedat.afd");
  fs::create_symlink(old_ / "data/dropped.bmp", user_ / "data/keep.bmp");
  Touch(new_ / "data/own.bmp");
  Touch(user_ / "data/own.bmp");

  if (GetParam()) fs::remove_all(root_ / "old prefix");
  Refresh(new_);

  EXPECT_EQ(Target("data/gamedat.afl"), new_ / "data/gamedat.afl");
  EXPECT_EQ(Target("data/added.bmp"), new_ / "data/added.bmp");
  EXPECT_EQ(Target("bgm/track.ogg"), new_ / "bgm/track.ogg");
  EXPECT_FALSE(fs::exists(fs::symlink_status(user_ / "data/dropped.bmp")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(user_ / "maps/stage01.map")));

  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(user_ / "data/mine.bmp")));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(user_ / "data/own.bmp")));
  EXPECT_EQ(Target("data/gamedat.afd"), root_ / "mods/gamedat.afd");
  EXPECT_EQ(Target("data/keep.bmp"), old_ / "data/dropped.bmp");

  // Back to the first installation (when it is still there): the links follow again.
  if (GetParam()) return;
  Refresh(old_);
  EXPECT_EQ(Target("data/gamedat.afl"), old_ / "data/gamedat.afl");
  EXPECT_FALSE(fs::exists(fs::symlink_status(user_ / "data/added.bmp")));
  EXPECT_EQ(Target("maps/stage01.map"), old_ / "maps/stage01.map");
}

INSTANTIATE_TEST_SUITE_P(OldInstallation, InstalledLinks, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Removed" : "Kept"; });

}  // namespace
}  // namespace dusk::test
