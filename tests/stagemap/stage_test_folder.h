/*
 * A gtest fixture that gives each test its own directory in folder_, with static helpers that read
 * and write whole files as raw bytes.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dusk {

class StageFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time apart; the test name tells
    // tests within one process apart.
    folder_ = std::filesystem::temp_directory_path() /
              ("dusk_stagemap_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An aborted run can leave its folder behind, and a reused process id would bring those files
    // back.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static std::vector<unsigned char> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  std::filesystem::path folder_;
};

}  // namespace dusk
