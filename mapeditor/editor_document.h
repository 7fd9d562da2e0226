#pragma once
// The edited data: the stage map image and its comment block, with their undo history, the
// file they came from and the file operations of the load and save commands.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "mapeditor/edit_history.h"
#include "shared/stagemap/stage_files.h"
#include "shared/stagemap/stage_map.h"

namespace dusk {

// Why a map file was not loaded.
struct MapLoadResult {
  enum class Status { kLoaded, kUnreadable, kWrongSize };
  Status status = Status::kLoaded;
  std::filesystem::path file;   // kUnreadable: the map or its comment file
  int error = 0;                // kUnreadable: the system's error number (0 when unknown)
  std::uintmax_t fileSize = 0;  // kWrongSize: the map file's size in bytes
  bool loaded() const { return status == Status::kLoaded; }
};

// A file of the save that could not be written, with the system's error number (0 unknown).
struct FileWriteFailure {
  std::filesystem::path file;
  int error = 0;
};

struct MapSaveResult {
  bool nameRefused = false;  // the preview or comment name would clash: nothing was written
  std::vector<FileWriteFailure> failures;
  bool saved() const { return !nameRefused && failures.empty(); }
};

class EditorDocument {
 public:
  // A new map: every cell empty, 256 x 256, start (0, 0), no placements, no comments.
  EditorDocument();
  EditorDocument(const EditorDocument&) = delete;
  EditorDocument& operator=(const EditorDocument&) = delete;

  StageMap& map() { return *map_; }
  const StageMap& map() const { return *map_; }
  StageComments& comments() { return *comments_; }
  const StageComments& comments() const { return *comments_; }
  EditHistory& history() { return history_; }
  const EditHistory& history() const { return history_; }

  // The file the map was loaded from or last saved to; empty for a new map.
  const std::filesystem::path& path() const { return path_; }

  // Starts a new map (as at start-up) with no file and no history.
  void Reset();
  // Reads the map and its comment file. Only a map file of exactly the map's size is taken,
  // and only with a comment file that is readable or missing; otherwise the document stays
  // as it was (a later save would overwrite comments it never read). Counts and sizes of the
  // file are brought into range so that no list or loop runs past the tables.
  MapLoadResult Load(const std::filesystem::path& mapPath);
  // Writes the map, then (if the map was written) its preview picture, then its comment file,
  // each replaced whole; nothing for a name whose side files would clash with it. Once all
  // three are written the map belongs to `mapPath`.
  MapSaveResult Save(const std::filesystem::path& mapPath);

  bool HasUnsavedChanges() const { return !history_.IsClean(); }

 private:
  std::unique_ptr<StageMap> map_;  // 260 KB: kept on the heap
  std::unique_ptr<StageComments> comments_;
  EditHistory history_;
  std::filesystem::path path_;
};

}  // namespace dusk
