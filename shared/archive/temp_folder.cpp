/*
 * Hands out numbered folders inside one mkdtemp folder per process, which a function-local static
 * makes on the first call and deletes in its destructor. If making it failed, later calls don't
 * retry and return an empty string too.
 */
#include "shared/archive/temp_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dusk {
namespace {

// The process's folder: made once (thread-safe static), removed at exit.
class ProcessFolder {
 public:
  ProcessFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/duskrift-XXXXXX";
    // mkdtemp fills in the X's in place. On failure path_ stays empty, which keeps the destructor
    // from removing anything.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ProcessFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::string MakePrivateTempFolder() {
  static ProcessFolder processFolder;
  static std::atomic<unsigned> nextNumber{0};
  if (processFolder.path().empty()) return {};
  std::string path = processFolder.path() + "/" + std::to_string(nextNumber++);
  if (::mkdir(path.c_str(), 0700) != 0) return {};
  return path;
}

}  // namespace dusk
