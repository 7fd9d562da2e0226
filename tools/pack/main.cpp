#include <iostream>

#include "tools/pack/commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return dusk::RunDuskpack(args, std::cout, std::cerr);
}
