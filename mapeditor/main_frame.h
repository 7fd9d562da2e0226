#pragma once
// CMainFrame: the map editor's window. Holds the edited map and the editing state, the menus,
// and the edit area that draws everything.

#include <QMainWindow>
#include <memory>

#include "mapeditor/editor_document.h"
#include "mapeditor/editor_session.h"
#include "mapeditor/editor_sheets.h"
#include "mapeditor/editor_state.h"

class QAction;

namespace dusk {

class EditAreaWidget;

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  // `prompts` and `dialogs` answer the window's questions; nullptr uses the Qt dialogs. Given
  // ones must outlive the window.
  explicit CMainFrame(EditorSheets sheets, EditorPrompts* prompts = nullptr,
                      EditorDialogs* dialogs = nullptr);
  ~CMainFrame() override;

  EditorSession& session() { return *session_; }
  EditAreaWidget* editArea() const { return area_; }
  QAction* undoAction() const { return undo_; }
  QAction* redoAction() const { return redo_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void FitToScreen();
  void UpdateUndoActions();
  void UpdateTitle();

  EditorDocument document_;
  EditorState state_;
  EditorSheets sheets_;
  std::unique_ptr<EditorPrompts> ownPrompts_;
  std::unique_ptr<EditorDialogs> ownDialogs_;
  std::unique_ptr<EditorSession> session_;
  EditAreaWidget* area_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
};

}  // namespace dusk
