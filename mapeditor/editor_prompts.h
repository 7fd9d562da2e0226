#pragma once
// The questions the map window asks the user outside its own dialogs: file names, whether to
// save changes, and notices. An interface, so tests answer them without a modal dialog.

#include <QString>
#include <filesystem>
#include <optional>

namespace dusk {

enum class UnsavedChoice { kSave, kDiscard, kCancel };

class EditorPrompts {
 public:
  virtual ~EditorPrompts() = default;
  // The map to load (an existing file), or nullopt when the user cancels. The file dialog
  // starts in `folder`.
  virtual std::optional<std::filesystem::path> AskMapToLoad(
      const std::filesystem::path& folder) = 0;
  // The map to save to (a new name is allowed), or nullopt when the user cancels.
  virtual std::optional<std::filesystem::path> AskMapToSave(
      const std::filesystem::path& folder) = 0;
  // Asked before unsaved changes would be dropped (quit, load, new map).
  virtual UnsavedChoice AskSaveChanges() = 0;
  virtual void ShowNotice(const QString& text) = 0;
};

}  // namespace dusk
