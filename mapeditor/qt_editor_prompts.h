#pragma once
// The map window's prompts as Qt file dialogs and message boxes.

#include "mapeditor/editor_prompts.h"

class QWidget;

namespace dusk {

class QtEditorPrompts : public EditorPrompts {
 public:
  explicit QtEditorPrompts(QWidget* parent) : parent_(parent) {}
  std::optional<std::filesystem::path> AskMapToLoad(const std::filesystem::path& folder) override;
  std::optional<std::filesystem::path> AskMapToSave(const std::filesystem::path& folder) override;
  UnsavedChoice AskSaveChanges() override;
  void ShowNotice(const QString& text) override;

 private:
  QWidget* parent_;
};

}  // namespace dusk
