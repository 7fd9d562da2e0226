#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dusk {
namespace {

// Tries the lock in a child process, as a second program would; returns its exit code.
int TryLockInOtherProcess() {
  pid_t pid = fork();
  if (pid == 0) {
    InstanceLock other;
    _exit(other.Acquire() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WEXITSTATUS(status);
}

TEST(InstanceLock, SecondProcessIsRefusedWhileHeldAndAdmittedAfterRelease) {
  InstanceLock lock;
  ASSERT_TRUE(lock.Acquire());
  EXPECT_EQ(TryLockInOtherProcess(), 1);
  lock.Release();
  EXPECT_FALSE(lock.held());
  EXPECT_EQ(TryLockInOtherProcess(), 0);
}

}  // namespace
}  // namespace dusk
