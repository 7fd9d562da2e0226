#pragma once
// The commands of duskpack, the archive packing and unpacking tool.

#include <ostream>
#include <string>
#include <vector>

namespace dusk {

extern const char kDuskpackUsage[];
extern const char kDuskpackUsageJapanese[];

// What is wrong with a command line (arguments after the program name), or empty when the
// command exists and has its number of arguments.
std::string DuskpackCommandLineProblem(const std::vector<std::string>& args);

// Runs one duskpack command line (arguments after the program name). Listings go to `out`;
// a failure writes one line to `err` and returns 1; a bad command line writes one line and the
// usage and returns 2; success returns 0.
int RunDuskpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dusk
