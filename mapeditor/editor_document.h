#pragma once
// The edited data: the stage map image and its comment block, with their undo history and
// the file operations of the load and save commands.

#include <filesystem>
#include <memory>

#include "mapeditor/edit_history.h"
#include "shared/stagemap/stage_files.h"
#include "shared/stagemap/stage_map.h"

namespace dusk {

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

  // Reads the map and its comment file. When the map file cannot be read, the document stays
  // as it was and false is returned. Counts and sizes of the file are brought into range so
  // that no list or loop runs past the tables.
  bool Load(const std::filesystem::path& mapPath);
  // Writes the map, its preview picture and its comment file, each replaced whole.
  StageSaveResult Save(const std::filesystem::path& mapPath);

  bool HasUnsavedChanges() const { return !history_.IsClean(); }

 private:
  std::unique_ptr<StageMap> map_;  // 260 KB: kept on the heap
  std::unique_ptr<StageComments> comments_;
  EditHistory history_;
};

}  // namespace dusk
