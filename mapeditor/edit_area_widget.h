#pragma once
// The map window's client area: draws the map view and the side panel and passes mouse and key
// input to the editing session. The map view takes whatever room the window gives it.

#include <QPoint>
#include <QWidget>

namespace dusk {

class EditorSession;
struct EditorSheets;

class EditAreaWidget : public QWidget {
  Q_OBJECT
 public:
  EditAreaWidget(EditorSession& session, const EditorSheets& sheets, QWidget* parent = nullptr);

  QSize sizeHint() const override;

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
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void TakeModifiers(Qt::KeyboardModifiers modifiers);
  void TakeModifierKey(QKeyEvent* event, bool pressed);

  EditorSession& session_;
  const EditorSheets& sheets_;
  bool draggingView_ = false;  // middle button held
  QPoint dragFrom_;
};

}  // namespace dusk
