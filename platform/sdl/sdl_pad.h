#pragma once
// The joypad on SDL2: a pad SDL knows the layout of is opened as a game controller and read
// in the standard layout; any other joystick is read by its own axes and buttons. Pads are
// picked up when plugged in and let go when pulled out, without a restart.

#include <string>
#include <vector>

#include "platform/raw_input.h"

struct _SDL_GameController;
struct _SDL_Joystick;

namespace dusk {

class SdlPad {
 public:
  ~SdlPad() { Close(); }
  // Opens the first attached pad, preferring one with the standard layout.
  bool Open();
  // Lets a pulled-out pad go, opens one plugged in since, and reads it.
  JoypadReading Read();
  void Close();
  bool IsOpen() const { return joystick_ != nullptr; }

 private:
  void ReadController(JoypadReading& reading) const;
  void ReadJoystick(JoypadReading& reading) const;

  _SDL_GameController* controller_ = nullptr;  // null for a joystick without a layout
  _SDL_Joystick* joystick_ = nullptr;
  int devicesAtLastFailedOpen_ = -1;  // no retry until the number of devices changes
};

// The settings program's view of the attached pads: keeps SDL's game controller part running
// while it lives.
class AttachedPads {
 public:
  AttachedPads();
  ~AttachedPads();
  AttachedPads(const AttachedPads&) = delete;
  AttachedPads& operator=(const AttachedPads&) = delete;
  // Pads with the standard layout by the layout's name, other joysticks by their own.
  std::vector<std::string> Names() const;

 private:
  bool ok_ = false;
};

}  // namespace dusk
