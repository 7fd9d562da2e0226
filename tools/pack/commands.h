#pragma once
// The commands of duskpack, the archive packing and unpacking tool.

#include <ostream>
#include <string>
#include <vector>

namespace dusk {

// Runs one duskpack command line (arguments after the program name). Listings go to `out`;
// a failure writes one line to `err` and returns 1; success returns 0.
int RunDuskpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dusk
