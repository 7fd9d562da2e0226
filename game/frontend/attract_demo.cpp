#include "game/frontend/attract_demo.h"

#include "shared/archive/archive_reader.h"

namespace dusk {

std::string DemoFileName(int counter) { return "demo" + std::to_string(counter) + ".rpf"; }

bool RunAttractDemo(GameState& game) {
  const int counter = game.demoCounter >= 0 && game.demoCounter < kDemoFileCount
                          ? game.demoCounter : 0;
  game.demoCounter = (counter + 1) % kDemoFileCount;
  ArchiveReader reader;
  reader.ExtractFile(DemoFileName(counter));
  if (!reader.found()) return false;
  // Playing a demo needs the mission scene and the replay buffer; they join here.
  return false;
}

}  // namespace dusk
