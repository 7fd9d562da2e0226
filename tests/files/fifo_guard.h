#pragma once
// For tests of readers given a FIFO: a reader that blocks on it (in open() waiting for a
// writer) would hang the test, so a writer releases it after a while, and the test fails.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace dusk::test {

// Runs `read` on a FIFO at `fifo` that has no writer. Returns false when the reader had not
// returned after two seconds and had to be released by a writer opening and closing it.
inline bool ReturnsWithoutAWriter(const std::filesystem::path& fifo,
                                  const std::function<void()>& read) {
  using namespace std::chrono_literals;
  std::atomic<bool> done{false};
  bool released = false;
  std::thread releaser([&] {
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!done && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    while (!done) {
      // Succeeds only while a reader has the FIFO open, which lets a blocked open() return.
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        released = true;
        ::close(fd);
      }
      std::this_thread::sleep_for(5ms);
    }
  });
  read();
  done = true;
  releaser.join();
  return !released;
}

}  // namespace dusk::test
