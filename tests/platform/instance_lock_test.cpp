#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace dusk {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = fs::temp_directory_path() /
              ("dusk_lock_" + std::to_string(::getpid()) + "_" + test);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Tries the lock on `folder` in a child process, as a second program would, with its own
  // XDG_RUNTIME_DIR and TMPDIR; returns its exit code (0 taken, 1 held by another).
  static int TryLockInOtherProcess(const fs::path& folder, const char* runtimeDir = nullptr) {
    pid_t pid = fork();
    if (pid == 0) {
      if (runtimeDir) {
        ::setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
        ::setenv("TMPDIR", runtimeDir, 1);
      }
      InstanceLock other(folder);
      _exit(static_cast<int>(other.TryAcquire()));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WEXITSTATUS(status);
  }

  fs::path folder_;
};

constexpr int kTaken = static_cast<int>(InstanceLock::Status::kAcquired);
constexpr int kHeld = static_cast<int>(InstanceLock::Status::kHeldByOther);

TEST_F(InstanceLockTest, SecondProcessIsRefusedWhileHeldAndAdmittedAfterRelease) {
  InstanceLock lock(folder_);
  ASSERT_TRUE(lock.Acquire());
  EXPECT_TRUE(fs::is_regular_file(folder_ / "dr_lumenmutex.lock"));
  EXPECT_EQ(TryLockInOtherProcess(folder_), kHeld);
  lock.Release();
  EXPECT_FALSE(lock.held());
  EXPECT_EQ(TryLockInOtherProcess(folder_), kTaken);
}

// The lock belongs to the working folder, not to the environment: programs started with
// other runtime and temporary folders still exclude each other, and programs on different
// working folders never do.
TEST_F(InstanceLockTest, LockFollowsTheFolderNotTheEnvironment) {
  InstanceLock lock(folder_);
  ASSERT_TRUE(lock.Acquire());
  const fs::path elsewhere = folder_ / "elsewhere";
  fs::create_directories(elsewhere);
  EXPECT_EQ(TryLockInOtherProcess(folder_, elsewhere.c_str()), kHeld);
  EXPECT_EQ(TryLockInOtherProcess(elsewhere), kTaken);
}

// A lock that cannot be taken says why; a planted link is never followed. All of these stop
// root as well.
TEST_F(InstanceLockTest, UnavailableLockReportsTheReason) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& folder);
    fs::path folder;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder at the lock's name",
       [](const fs::path& f) { fs::create_directories(f / "dr_lumenmutex.lock"); }, folder_,
       "(Is a directory)"},
      {"a symbolic link at the lock's name",
       [](const fs::path& f) { fs::create_symlink(f / "target", f / "dr_lumenmutex.lock"); },
       folder_, "(Too many levels of symbolic links)"},
      {"no such working folder", [](const fs::path&) {}, folder_ / "gone",
       "(No such file or directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_ / "dr_lumenmutex.lock");
    c.make(folder_);
    InstanceLock lock(c.folder);
    EXPECT_EQ(lock.TryAcquire(), InstanceLock::Status::kUnavailable);
    EXPECT_FALSE(lock.held());
    for (UiLanguage language : {UiLanguage::kJapanese, UiLanguage::kEnglish}) {
      const std::string problem = lock.problem(language);
      EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
      EXPECT_NE(problem.find((c.folder / "dr_lumenmutex.lock").string()), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(folder_ / "target"));
  }
}

}  // namespace
}  // namespace dusk
