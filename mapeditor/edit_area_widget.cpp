#include "mapeditor/edit_area_widget.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "mapeditor/edit_area_drawing.h"
#include "mapeditor/editor_session.h"
#include "mapeditor/view_geometry.h"

namespace dusk {

EditAreaWidget::EditAreaWidget(EditorSession& session, const EditorSheets& sheets,
                               QWidget* parent)
    : QWidget(parent), session_(session), sheets_(sheets) {
  setMinimumSize(kMinViewPixels + kPanelWidth, PanelTextsBottom(QFontMetrics(EditAreaFont())));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMouseTracking(true);  // the hover texts follow the cursor without a button held
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
}

QSize EditAreaWidget::sizeHint() const { return QSize(kEditAreaWidth, kEditAreaHeight); }

void EditAreaWidget::resizeEvent(QResizeEvent*) {
  session_.ResizeView(width() - kPanelWidth, height());
}

void EditAreaWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawEditArea(painter, session_.state(), session_.document().map(),
               session_.document().comments(), sheets_);
}

void EditAreaWidget::TakeModifiers(Qt::KeyboardModifiers modifiers) {
  session_.SetModifiers(modifiers.testFlag(Qt::ControlModifier),
                        modifiers.testFlag(Qt::ShiftModifier),
                        modifiers.testFlag(Qt::AltModifier));
}

// The modifier state of a key event, with the pressed or released modifier key itself counted
// as held or not (platforms differ in whether the event's modifiers include it yet).
void EditAreaWidget::TakeModifierKey(QKeyEvent* event, bool pressed) {
  bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
  bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
  if (event->key() == Qt::Key_Control) ctrl = pressed;
  bool alt = event->modifiers().testFlag(Qt::AltModifier);
  if (event->key() == Qt::Key_Shift) shift = pressed;
  if (event->key() == Qt::Key_Alt) alt = pressed;
  session_.SetModifiers(ctrl, shift, alt);
}

namespace {

// While a button is held the cursor is followed outside the area too; it counts as being at
// the nearest edge, so a stroke never reaches cells the view does not show.
QPoint AreaPoint(const QWidget* area, QPoint at) {
  return QPoint(std::clamp(at.x(), 0, area->width() - 1),
                std::clamp(at.y(), 0, area->height() - 1));
}

}  // namespace

void EditAreaWidget::mousePressEvent(QMouseEvent* event) {
  QPoint at = AreaPoint(this, event->position().toPoint());
  Qt::KeyboardModifiers modifiers = event->modifiers();
  TakeModifiers(modifiers);
  if (event->button() == Qt::LeftButton) {
    session_.LeftButtonDown(at.x(), at.y(), modifiers.testFlag(Qt::ControlModifier),
                            modifiers.testFlag(Qt::ShiftModifier),
                            modifiers.testFlag(Qt::AltModifier));
    Q_EMIT dataChanged();
  } else if (event->button() == Qt::RightButton) {
    session_.RightButtonDown(at.x(), at.y());
  } else if (event->button() == Qt::MiddleButton && InMapView(session_.state(), at.x())) {
    draggingView_ = true;  // the map follows the cursor until the button is let go
    dragFrom_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
  }
  update();
}

void EditAreaWidget::mouseMoveEvent(QMouseEvent* event) {
  QPoint at = AreaPoint(this, event->position().toPoint());
  TakeModifiers(event->modifiers());
  if (draggingView_) {
    QPoint moved = event->position().toPoint() - dragFrom_;
    dragFrom_ = event->position().toPoint();
    session_.DragView(moved.x(), moved.y());
  }
  session_.MouseMove(at.x(), at.y());
  update();
}

void EditAreaWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    QPoint at = AreaPoint(this, event->position().toPoint());
    session_.MouseMove(at.x(), at.y());  // a stroke or a rectangle ends where the button is let go
    session_.LeftButtonUp();
    Q_EMIT dataChanged();
  } else if (event->button() == Qt::MiddleButton && draggingView_) {
    draggingView_ = false;
    setCursor(Qt::ArrowCursor);
  }
  update();
}

void EditAreaWidget::wheelEvent(QWheelEvent* event) {
  QPoint at = AreaPoint(this, event->position().toPoint());
  Qt::KeyboardModifiers modifiers = event->modifiers();
  session_.Wheel(at.x(), at.y(), event->angleDelta().x(), event->angleDelta().y(),
                 modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier));
  event->accept();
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
