#include <iostream>

#include "platform/working_folder.h"
#include "tools/pack/commands.h"

int main(int argc, char** argv) {
  if (!dusk::EnterWorkingFolder()) return 1;
  std::vector<std::string> args(argv + 1, argv + argc);
  return dusk::RunDuskpack(args, std::cout, std::cerr);
}
