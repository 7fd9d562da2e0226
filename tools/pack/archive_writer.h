#pragma once
// Packs the regular files of a folder into an archive index (".afl") and data file (".afd").

#include <string>

namespace dusk {

// Packs every regular file directly inside sourceFolder, in name order, each in its smallest
// format, into outBase + ".afl" and outBase + ".afd". Names must be findable by the archive
// reader: bare names with a Shift-JIS form, not ending in a format suffix, unique ignoring
// letter case. Returns an empty string on success, else a one-line reason.
std::string PackFolder(const std::string& sourceFolder, const std::string& outBase);

}  // namespace dusk
