#pragma once
// A folder of this process's own for unpacked copies of archive entries, so that no temporary
// ever lands in (or overwrites a loose file of) the data folder.

#include <string>

namespace dusk {

// Creates a new, empty folder (mode 0700) inside the process's private folder, which is made
// on first use under $TMPDIR (or /tmp) and removed with its contents when the process exits.
// Returns an empty string when the folder cannot be made.
std::string MakePrivateTempFolder();

}  // namespace dusk
