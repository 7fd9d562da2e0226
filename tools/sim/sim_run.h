#pragma once
// Runs one mission headless for dusksim: no window, no sound device, no pacing.

#include <cstdio>
#include <string>

#include "tools/sim/sim_options.h"

namespace dusk {

// Runs the mission the options describe, writing the trace (if asked) and the summary line to
// `out`. Returns the exit status: 0, or 1 with a message in `error` when a file cannot be read
// or written.
int RunSimulation(const SimOptions& options, std::FILE* out, std::string& error);

}  // namespace dusk
