#pragma once
// The project's version (CMake's project version) and, when built from a clone, what
// `git describe` said at build time (empty otherwise). Written by the build.

namespace dusk {

extern const char kProjectVersion[];
extern const char kProjectGitDescription[];

}  // namespace dusk
