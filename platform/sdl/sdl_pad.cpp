/*
 * Opens one pad or joystick, follows it as it is plugged in or pulled out, and turns its state
 * into a JoypadReading. Read drives this: it updates SDL, closes a device that has gone, lets Open
 * look for another, then reads through the controller or the plain joystick interface. Apart from
 * that, AttachedPads starts SDL's controller subsystem for its own lifetime and lists the names of
 * the devices.
 */
#include "platform/sdl/sdl_pad.h"

#include <SDL.h>

#include "platform/pad_layout.h"

namespace dusk {
namespace {

// A trigger counts as a button once pressed past half its travel.
constexpr Sint16 kTriggerPressed = 16384;

// SDL reports the triggers as axes, so they have no button here and give INVALID; ReadController
// handles them before it calls this.
SDL_GameControllerButton ControllerButton(PadControl control) {
  switch (control) {
    case PadControl::kSouth: return SDL_CONTROLLER_BUTTON_A;
    case PadControl::kEast: return SDL_CONTROLLER_BUTTON_B;
    case PadControl::kWest: return SDL_CONTROLLER_BUTTON_X;
    case PadControl::kNorth: return SDL_CONTROLLER_BUTTON_Y;
    case PadControl::kLeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadControl::kRightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case PadControl::kBack: return SDL_CONTROLLER_BUTTON_BACK;
    case PadControl::kStart: return SDL_CONTROLLER_BUTTON_START;
    case PadControl::kLeftStick: return SDL_CONTROLLER_BUTTON_LEFTSTICK;
    case PadControl::kRightStick: return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
    case PadControl::kDpadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadControl::kDpadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    case PadControl::kDpadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadControl::kDpadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadControl::kLeftTrigger:
    case PadControl::kRightTrigger: break;
  }
  return SDL_CONTROLLER_BUTTON_INVALID;
}

}  // namespace

bool SdlPad::Open() {
  if (joystick_) return true;
  const int devices = SDL_NumJoysticks();
  // Read calls Open each time, so after a failed search the devices are not tried again until
  // their number changes, say from 0 to 1.
  if (devices == devicesAtLastFailedOpen_) return false;
  // Two passes: pads with the standard layout first, then plain joysticks.
  for (int pass = 0; pass < 2 && !joystick_; ++pass) {
    for (int i = 0; i < devices && !joystick_; ++i) {
      const bool hasLayout = SDL_IsGameController(i);
      if (pass == 0 && hasLayout) {
        controller_ = SDL_GameControllerOpen(i);
        // This joystick belongs to the controller. It is kept so that one pointer tells whether a
        // device is open, whichever interface opened it.
        if (controller_) joystick_ = SDL_GameControllerGetJoystick(controller_);
      } else if (pass == 1 && !hasLayout) {
        joystick_ = SDL_JoystickOpen(i);
      }
    }
  }
  // -1 matches no device count, so the next Open after a success or a Close searches again.
  devicesAtLastFailedOpen_ = joystick_ ? -1 : devices;
  return joystick_ != nullptr;
}

JoypadReading SdlPad::Read() {
  JoypadReading reading;
  // Refreshes SDL's view of the devices, on which both the attached check and the device count in
  // Open depend.
  SDL_JoystickUpdate();
  if (joystick_ && !SDL_JoystickGetAttached(joystick_)) {
    Close();
    // Set before Open is tried, so one reading can have both pulledOut and present true when
    // another device takes over at once.
    reading.pulledOut = true;
  }
  if (!Open()) return reading;
  reading.present = true;
  if (controller_)
    ReadController(reading);
  else
    ReadJoystick(reading);
  return reading;
}

void SdlPad::ReadController(JoypadReading& reading) const {
  reading.x = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
  reading.y = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY);
  for (int n = 0; n < kPadLayoutButtons; ++n) {
    const PadControl control = kPadButtonLayout[n];
    if (control == PadControl::kLeftTrigger || control == PadControl::kRightTrigger) {
      const auto axis = control == PadControl::kLeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT
                                                            : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      // Triggers run from 0 to 32767: 16383 is still up, 16384 is down.
      reading.buttons[n] = SDL_GameControllerGetAxis(controller_, axis) >= kTriggerPressed;
    } else {
      reading.buttons[n] = SDL_GameControllerGetButton(controller_, ControllerButton(control));
    }
  }
}

void SdlPad::ReadJoystick(JoypadReading& reading) const {
  reading.x = SDL_JoystickGetAxis(joystick_, 0);
  reading.y = SDL_JoystickGetAxis(joystick_, 1);
  const int buttons = SDL_JoystickNumButtons(joystick_);
  // Bounded by both counts: of 40 buttons the first 32 are read, and with 10 the other 22 stay
  // false.
  for (int i = 0; i < kJoypadButtonCount && i < buttons; ++i)
    reading.buttons[i] = SDL_JoystickGetButton(joystick_, i) != 0;
}

void SdlPad::Close() {
  // Closing the controller also closes the joystick inside it, so a joystick is closed directly
  // only when it was opened without a controller.
  if (controller_)
    SDL_GameControllerClose(controller_);
  else if (joystick_)
    SDL_JoystickClose(joystick_);
  controller_ = nullptr;
  joystick_ = nullptr;
  devicesAtLastFailedOpen_ = -1;
}

// The settings program lists the pads but runs no SDL event loop: SDL's own SIGINT and SIGTERM
// handlers would turn those signals into a quit event that no one reads, and the program
// would no longer end when told to. Without them the signals end it as they end any program.
AttachedPads::AttachedPads() {
  // Must come before the subsystem starts, since SDL reads the hint while it initialises.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

AttachedPads::~AttachedPads() {
  // SDL counts the starts of a subsystem, so a quit is due only for a start that succeeded.
  if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::vector<std::string> AttachedPads::Names() const {
  if (!ok_) return {};
  // Brings the device list up to date without an event loop.
  SDL_JoystickUpdate();
  std::vector<std::string> names;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    const char* name =
        SDL_IsGameController(i) ? SDL_GameControllerNameForIndex(i) : SDL_JoystickNameForIndex(i);
    // A device with a null or empty name still gets an entry, so positions in the list match SDL's
    // device indices.
    names.emplace_back(name && *name ? name : "?");
  }
  return names;
}

}  // namespace dusk
