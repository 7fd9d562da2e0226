#pragma once
// How a mission time in frames is shown: "mm:ss.hh", or "--:--.--" for no time yet.

#include <cstdint>
#include <string>

namespace dusk {

// t frames read as minutes t / 3600, seconds (t / 60) % 60, hundredths (t % 60) * 100 / 60.
// Negative times (kNoBestTime and anything else below zero) print as "--:--.--".
std::string FormatMissionTime(std::int32_t frames);

}  // namespace dusk
