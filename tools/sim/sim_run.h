#pragma once
// Runs one mission headless for dusksim: no window, no sound device, no pacing.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/sim/sim_options.h"

namespace dusk {

struct PlayState;

// Called after every mission frame with the frame's number and state; returning false stops the
// run with `error` set by the observer.
using FrameObserver =
    std::function<bool(int64_t frame, const PlayState& state, std::string& error)>;

// Runs the mission the options describe, writing the trace (if asked) and the summary line to
// `out`. Returns the exit status: 0, or 1 with a message in `error` when a file cannot be read
// or written.
int RunSimulation(const SimOptions& options, std::FILE* out, std::string& error,
                  const FrameObserver& observer = {});

// Runs the mission of `options` to frame `frame` (0 is the first) and copies its state into
// `out` (tests and benchmarks draw it). False with a message when the run fails or the mission
// ends before that frame.
bool CaptureMissionFrame(SimOptions options, int64_t frame, PlayState& out, std::string& error);

}  // namespace dusk
