#include "mapeditor/main_frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "mapeditor/edit_area_widget.h"
#include "mapeditor/qt_editor_dialogs.h"
#include "mapeditor/qt_editor_prompts.h"
#include "platform/qt/app_icon.h"

namespace dusk {
namespace {

// Room a window manager takes around the client area (caption and borders), at a guess: the
// real frame is known only once the window is shown.
constexpr QSize kFrameAllowance(16, 48);

}  // namespace

CMainFrame::CMainFrame(EditorSheets sheets, EditorPrompts* prompts, EditorDialogs* dialogs)
    : sheets_(std::move(sheets)) {
  setWindowIcon(AppIcon(IconBadge::kEditor));
  // The dialogs redraw the map at once while they are modal, so the view and the preview
  // corner follow what they change.
  MapWindowLink link{document_, state_, [this] {
                       if (area_) area_->repaint();
                     }};
  area_ = nullptr;
  if (!prompts) {
    ownPrompts_ = std::make_unique<QtEditorPrompts>(this);
    prompts = ownPrompts_.get();
  }
  if (!dialogs) {
    ownDialogs_ = std::make_unique<QtEditorDialogs>(link, this);
    dialogs = ownDialogs_.get();
  }
  session_ = std::make_unique<EditorSession>(document_, state_, *prompts, *dialogs);
  area_ = new EditAreaWidget(*session_, sheets_, this);
  setCentralWidget(area_);
  BuildMenus();
  connect(area_, &EditAreaWidget::quitRequested, this, &CMainFrame::close);
  connect(area_, &EditAreaWidget::dataChanged, this, &CMainFrame::UpdateUndoActions);
  FitToScreen();
  area_->setFocus();
}

CMainFrame::~CMainFrame() = default;

// The usual size, a 1,024 x 768 edit area, where the screen has room for it; else as much of
// the screen as is free, so the whole window shows on a small laptop screen.
void CMainFrame::FitToScreen() {
  QSize wanted = sizeHint();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QSize room = screen->availableGeometry().size() - kFrameAllowance;
    wanted = wanted.boundedTo(room).expandedTo(minimumSizeHint());
  }
  resize(wanted);
}

void CMainFrame::BuildMenus() {
  // Each command also refreshes the edit area, the undo items and the title.
  auto command = [this](QMenu* menu, const QString& text, auto action) {
    QAction* item = menu->addAction(text);
    connect(item, &QAction::triggered, this, [this, action] {
      action();
      UpdateUndoActions();
      area_->update();
    });
    return item;
  };
  EditorSession& session = *session_;

  QMenu* file = menuBar()->addMenu(tr("ファイル(&F)"));
  command(file, tr("新規作成(&N)"), [&session] { session.NewMap(); })->setShortcut(QKeySequence::New);
  command(file, tr("ステージデータ読み込み(ロード)(&L)"), [&session] { session.LoadMap(); })
      ->setShortcut(QKeySequence::Open);
  command(file, tr("上書き保存(&W)"), [&session] { session.SaveMap(); })
      ->setShortcut(QKeySequence::Save);
  command(file, tr("ステージデータ書き込み(セーブ)(&S)"), [&session] { session.SaveMapAs(); })
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file->addSeparator();
  command(file, tr("終了(&X)"), [this] { close(); });

  QMenu* edit = menuBar()->addMenu(tr("編集(&E)"));
  undo_ = command(edit, tr("元に戻す(&U)"), [&session] { session.Undo(); });
  undo_->setShortcut(QKeySequence::Undo);
  redo_ = command(edit, tr("やり直し(&R)"), [&session] { session.Redo(); });
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addSeparator();
  const std::pair<const char*, int> sizes[] = {
      {"&1x1", 1}, {"&2x2", 2}, {"&4x4", 4}, {"&8x8", 8}, {"1&6x16", 16}};
  for (auto [text, size] : sizes) {
    command(edit, text, [&session, size = size] { session.SetBrushSize(size); });
  }
  edit->addSeparator();
  // The letters are the edit area's own keys, shown beside the items.
  const std::pair<QString, PaintTool> tools[] = {
      {tr("ブラシ(&B)\tB"), PaintTool::kBrush},
      {tr("矩形塗り(&G)\tR  (Alt+ドラッグ)"), PaintTool::kRectangle},
      {tr("塗りつぶし(&P)\tF"), PaintTool::kFill}};
  for (auto [text, tool] : tools) {
    command(edit, text, [&session, tool = tool] { session.SetTool(tool); });
  }

  QMenu* view = menuBar()->addMenu(tr("表示(&V)"));
  command(view, tr("拡大(&I)"), [&session] { session.ZoomIn(); })
      ->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  command(view, tr("縮小(&O)"), [&session] { session.ZoomOut(); })
      ->setShortcut(QKeySequence::ZoomOut);

  QMenu* settings = menuBar()->addMenu(tr("設定(&I)"));
  command(settings, tr("自機初期位置(&J)"), [&session] { session.BeginStartCellPick(); });
  command(settings, tr("設定画面表示(&C)"), [&session] { session.OpenSettings(); });

  QMenu* placing = menuBar()->addMenu(tr("配置(&D)"));
  command(placing, tr("敵/アイテムの設置(&T)"), [&session] { session.BeginPlacing(); });
  UpdateUndoActions();
}

void CMainFrame::UpdateUndoActions() {
  undo_->setEnabled(document_.history().CanUndo() || document_.history().StepOpen());
  redo_->setEnabled(document_.history().CanRedo());
  UpdateTitle();
}

// "stage03.map* — duskmap": the file's name, and a mark while there are unsaved changes.
void CMainFrame::UpdateTitle() {
  QString name = document_.path().empty()
                     ? tr("無題")
                     : QString::fromStdString(document_.path().filename().string());
  QString mark = document_.HasUnsavedChanges() ? QStringLiteral("*") : QString();
  setWindowTitle(QStringLiteral("%1%2 — duskmap").arg(name, mark));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Closing (Escape, "終了(&X)", the close box) first offers to save unsaved changes.
  state_.quit = false;
  if (session_->ConfirmDropChanges()) {
    event->accept();
  } else {
    event->ignore();
    UpdateUndoActions();
    area_->update();
  }
}

}  // namespace dusk
