// duskrift: the game, run in its working folder on the SDL backend.

#include <cstdio>

#include "game/shell/startup.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  dusk::SdlPlatform platform;
  if (!platform.ok()) return 1;
  return dusk::RunGame(platform.services());
}
