#pragma once
// The map window's client area: draws the whole 1,024 x 768 layout and passes mouse and key
// input to the editing session.

#include <QWidget>

namespace dusk {

class EditorSession;
struct EditorSheets;

class EditAreaWidget : public QWidget {
  Q_OBJECT
 public:
  EditAreaWidget(EditorSession& session, const EditorSheets& sheets, QWidget* parent = nullptr);

 Q_SIGNALS:
  void quitRequested();  // Escape
  void dataChanged();    // something the undo history may have recorded

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void TakeModifiers(Qt::KeyboardModifiers modifiers);
  void TakeModifierKey(QKeyEvent* event, bool pressed);

  EditorSession& session_;
  const EditorSheets& sheets_;
};

}  // namespace dusk
