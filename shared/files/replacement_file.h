#pragma once
// A file written under a unique temporary name beside its target and moved over the target
// only when it is complete, so a crash, a full disk or a failed step never leaves a truncated
// or half-replaced file under the target's name:
//
//   ReplacementFile file(path);
//   bool ok = file.Open() && file.Write(data, size) && file.Finish() && file.Commit();
//
// The temporary is created exclusively (never through a planted symbolic link or an existing
// file), synced to disk before the rename, and the folder is synced after it. Several files
// that belong together can each be finished first and committed one after the other only
// once all of them are complete. A file not committed removes its temporary when destroyed.
//
// Only a regular file is replaced, and it stays what it was:
// - a target that is a symbolic link is written through: the file at the end of the links is
//   replaced (its temporary beside it), and the links stay;
// - the replaced file keeps its permission bits (and its owner, where the process may);
// - a read-only file (no write permission bit, or none for this process) is not replaced:
//   EACCES;
// - a folder (EISDIR), a FIFO, a device or a socket (kNotRegularFile) is refused.

#include <cstddef>
#include <filesystem>

namespace dusk {

class ReplacementFile {
 public:
  explicit ReplacementFile(std::filesystem::path target);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Checks the target and creates the temporary. A new file's permissions follow the umask.
  bool Open();
  // Appends bytes to the temporary.
  bool Write(const void* data, std::size_t size);
  // Flushes the temporary to disk and closes it.
  bool Finish();
  // Renames the finished temporary over the target and syncs the folder.
  bool Commit();

  // The errno of the first step that failed, or kNotRegularFile (0 while none has).
  int error() const { return error_; }
  const std::filesystem::path& target() const { return target_; }

 private:
  bool Fail();
  bool FailWith(int error);
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path replaced_;  // the target with its symbolic links followed
  std::filesystem::path temporary_;
  int fd_ = -1;
  bool finished_ = false;
  bool committed_ = false;
  int error_ = 0;
};

}  // namespace dusk
