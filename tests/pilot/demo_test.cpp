// The attract demos in the data archive: each plays back (as the title menu's idle demo does)
// to a cleared mission. That they still play as recorded is the pinned replay suite's check
// (tests/replays), which holds them with their summaries.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/replay/replay_file.h"
#include "shared/archive/archive_reader.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_run.h"

namespace dusk {
namespace {

constexpr int kDemoCount = 5;

// Runs dusksim with `args` in the current folder and returns its last output line.
std::string RunSim(std::vector<std::string> args) {
  std::vector<char*> argv{const_cast<char*>("dusksim")};
  for (std::string& arg : args) argv.push_back(arg.data());
  SimOptions options;
  std::string error;
  if (!ParseSimOptions(static_cast<int>(argv.size()), argv.data(), options, error))
    return "bad command line: " + error;
  std::FILE* out = std::tmpfile();
  if (out == nullptr) return "no temporary file";
  const int status = RunSimulation(options, out, error);
  std::rewind(out);
  std::string last;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, out) != nullptr) last = buffer;
  std::fclose(out);
  if (status != 0) return "dusksim failed: " + error;
  if (!last.empty() && last.back() == '\n') last.pop_back();
  return last;
}

TEST(AttractDemos, EachPlaysBackToAClearedMission) {
  ASSERT_EQ(chdir(DUSK_CONTENT_GAME_DIR), 0) << "no content folder " << DUSK_CONTENT_GAME_DIR;
  for (int k = 0; k < kDemoCount; ++k) {
    SCOPED_TRACE("demo" + std::to_string(k));
    ArchiveReader reader;
    const std::string path = reader.ExtractFile("demo" + std::to_string(k) + ".rpf");
    ASSERT_TRUE(reader.found()) << "the archive holds no demo" << k << ".rpf";
    auto frames = std::make_unique<ReplayBuffer>();
    ReplayHeader header;
    std::string error;
    ASSERT_TRUE(ReadReplayFile(path, header, *frames, &error)) << error;
    const std::string played = RunSim({"--replay", path});
    EXPECT_NE(played.find("\"result\":5,"), std::string::npos) << played;
  }
}

}  // namespace
}  // namespace dusk
