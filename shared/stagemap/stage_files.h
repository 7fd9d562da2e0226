#pragma once
// The three files of a stage: the map ("x.map"), its comment file ("x.map.comment") and its
// preview picture ("x.bmp"). Reading tolerates missing, short and overlong files; writing
// replaces each file whole or leaves it as it was.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "shared/files/file_block.h"
#include "shared/stagemap/stage_map.h"

namespace dusk {

inline constexpr int kCommentSlotBytes = 1024;  // a zero-terminated Shift-JIS text per slot
inline constexpr std::size_t kCommentFileSize = kMaxPlacements * kCommentSlotBytes;

// The comment file's image: slot i holds the editor's note for placement i.
struct StageComments {
  std::array<std::array<char, kCommentSlotBytes>, kMaxPlacements> slots;
};
static_assert(sizeof(StageComments) == kCommentFileSize);

// "stage01.map" -> "stage01.map.comment".
std::filesystem::path CommentPathFor(const std::filesystem::path& mapPath);
// "stage01.map" -> "stage01.bmp": the last three characters of the name become "bmp".
std::filesystem::path PreviewPathFor(const std::filesystem::path& mapPath);
// False when the preview or comment path of `mapPath` would be the map itself ("foo.bmp") or
// lie outside the map's folder (a name shorter than three characters): such a map is not saved.
bool IsSavableMapPath(const std::filesystem::path& mapPath);

// Reads up to 266,512 bytes of the map over `map`; bytes the file lacks keep their values.
// Returns the number of bytes read, or -1 when the file cannot be read. Run
// ClampStageMapLimits before using counts and sizes from a file.
long ReadStageMapFile(const std::filesystem::path& path, StageMap& map);
bool WriteStageMapFile(const std::filesystem::path& path, const StageMap& map);

// Zeroes the comments, then reads up to 131,072 bytes over them. A missing file leaves them
// empty (kMissing); a file that is there but cannot be read leaves them empty too (kFailed),
// and must not be saved over.
FileReadStatus ReadStageComments(const std::filesystem::path& path, StageComments& comments);
bool WriteStageComments(const std::filesystem::path& path, const StageComments& comments);

// Comment `slot` as UTF-8 (bytes up to the terminator; characters that are not valid
// Shift-JIS become "?"). Empty for a slot outside 0..127.
std::string CommentText(const StageComments& comments, int slot);
// Stores UTF-8 `text` in `slot` as Shift-JIS, cut to 1,023 bytes on a character boundary and
// zero-filled after it. Characters without a Shift-JIS form become "?". Returns true when
// the text was stored whole and unchanged.
bool SetCommentText(StageComments& comments, int slot, std::string_view text);

// The editor's load: zero the map and read the map file, then zero the comments and read the
// comment file. Returns true when the map file could be read and the comment file could be
// read or is missing; a comment file that is there but unreadable fails the load, so a later
// save cannot zero it.
bool LoadStageFiles(const std::filesystem::path& mapPath, StageMap& map, StageComments& comments);

struct StageSaveResult {
  bool nameRefused;  // the map path fails IsSavableMapPath: nothing was written
  bool mapWritten;
  bool previewWritten;
  bool commentsWritten;
};
// The editor's save: the map, then (only if the map was written) the preview picture, then the
// comments whatever became of the map.
StageSaveResult SaveStageFiles(const std::filesystem::path& mapPath, const StageMap& map,
                               const StageComments& comments);

}  // namespace dusk
