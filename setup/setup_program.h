#pragma once
// The configuration program's run: the single-instance rule shared with the game, then the
// dialog. Needs a QApplication. Returns the program's exit code.

namespace dusk {

inline constexpr int kSetupRefusedExitCode = -1;

int RunSetupProgram();

}  // namespace dusk
