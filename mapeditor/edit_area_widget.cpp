#include "mapeditor/edit_area_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "mapeditor/edit_area_drawing.h"
#include "mapeditor/editor_session.h"

namespace dusk {

EditAreaWidget::EditAreaWidget(EditorSession& session, const EditorSheets& sheets,
                               QWidget* parent)
    : QWidget(parent), session_(session), sheets_(sheets) {
  setFixedSize(kEditAreaWidth, kEditAreaHeight);
  setMouseTracking(true);  // the hover texts follow the cursor without a button held
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
}

void EditAreaWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawEditArea(painter, session_.state(), session_.document().map(),
               session_.document().comments(), sheets_);
}

void EditAreaWidget::TakeModifiers(Qt::KeyboardModifiers modifiers) {
  session_.SetModifiers(modifiers.testFlag(Qt::ControlModifier),
                        modifiers.testFlag(Qt::ShiftModifier));
}

// The modifier state of a key event, with the pressed or released modifier key itself counted
// as held or not (platforms differ in whether the event's modifiers include it yet).
void EditAreaWidget::TakeModifierKey(QKeyEvent* event, bool pressed) {
  bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
  bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
  if (event->key() == Qt::Key_Control) ctrl = pressed;
  if (event->key() == Qt::Key_Shift) shift = pressed;
  session_.SetModifiers(ctrl, shift);
}

namespace {

// While a button is held the cursor is followed outside the area too; it counts as being at
// the nearest edge, so a stroke never reaches cells the view does not show.
QPoint AreaPoint(const QMouseEvent* event) {
  QPoint at = event->position().toPoint();
  return QPoint(std::clamp(at.x(), 0, kEditAreaWidth - 1),
                std::clamp(at.y(), 0, kEditAreaHeight - 1));
}

}  // namespace

void EditAreaWidget::mousePressEvent(QMouseEvent* event) {
  QPoint at = AreaPoint(event);
  TakeModifiers(event->modifiers());
  if (event->button() == Qt::LeftButton) {
    session_.LeftButtonDown(at.x(), at.y(), event->modifiers().testFlag(Qt::ControlModifier),
                            event->modifiers().testFlag(Qt::ShiftModifier));
    Q_EMIT dataChanged();
  } else if (event->button() == Qt::RightButton) {
    session_.RightButtonDown(at.x(), at.y());
  }
  update();
}

void EditAreaWidget::mouseMoveEvent(QMouseEvent* event) {
  QPoint at = AreaPoint(event);
  TakeModifiers(event->modifiers());
  session_.MouseMove(at.x(), at.y());
  update();
}

void EditAreaWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    session_.LeftButtonUp();
    Q_EMIT dataChanged();
  }
  update();
}

void EditAreaWidget::keyPressEvent(QKeyEvent* event) {
  TakeModifierKey(event, true);
  session_.KeyDown(event->key());
  update();
  if (session_.state().quit) Q_EMIT quitRequested();
}

void EditAreaWidget::keyReleaseEvent(QKeyEvent* event) {
  TakeModifierKey(event, false);
  update();
}

void EditAreaWidget::leaveEvent(QEvent*) {
  // Modifier releases outside the window are not seen; forget them so no prompt lingers.
  session_.SetModifiers(false, false);
  update();
}

}  // namespace dusk
