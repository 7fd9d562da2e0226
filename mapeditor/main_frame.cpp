#include "mapeditor/main_frame.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include "mapeditor/edit_area_widget.h"
#include "mapeditor/qt_editor_dialogs.h"
#include "mapeditor/qt_editor_prompts.h"
#include "platform/qt/app_icon.h"

namespace dusk {

CMainFrame::CMainFrame(EditorSheets sheets, EditorPrompts* prompts, EditorDialogs* dialogs)
    : sheets_(std::move(sheets)) {
  setWindowTitle(QStringLiteral("Duskrift ～彼方の残響～ マップツール"));
  setWindowIcon(AppIcon());
  // A fixed-size window with a caption, a system menu and a close box only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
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
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // the client area is always 1,024 x 768
  connect(area_, &EditAreaWidget::quitRequested, this, &CMainFrame::close);
  connect(area_, &EditAreaWidget::dataChanged, this, &CMainFrame::UpdateUndoActions);
  area_->setFocus();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::BuildMenus() {
  // Each command also refreshes the edit area and the undo items.
  auto command = [this](QMenu* menu, const char* text, auto action) {
    QAction* item = menu->addAction(QString::fromUtf8(text));
    connect(item, &QAction::triggered, this, [this, action] {
      action();
      UpdateUndoActions();
      area_->update();
    });
    return item;
  };
  EditorSession& session = *session_;

  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  command(file, "ステージデータ読み込み(ロード)(&L)", [&session] { session.LoadMap(); });
  command(file, "ステージデータ書き込み(セーブ)(&S)", [&session] { session.SaveMap(); });
  file->addSeparator();
  command(file, "終了(&X)", [this] { close(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
  undo_ = command(edit, "元に戻す(&U)", [&session] { session.Undo(); });
  undo_->setShortcut(QKeySequence::Undo);
  redo_ = command(edit, "やり直し(&R)", [&session] { session.Redo(); });
  redo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  edit->addSeparator();
  const std::pair<const char*, int> sizes[] = {
      {"&1x1", 1}, {"&2x2", 2}, {"&4x4", 4}, {"&8x8", 8}, {"1&6x16", 16}};
  for (auto [text, size] : sizes) {
    command(edit, text, [&session, size = size] { session.SetBrushSize(size); });
  }

  QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&I)"));
  command(settings, "自機初期位置(&J)", [&session] { session.BeginStartCellPick(); });
  command(settings, "設定画面表示(&C)", [&session] { session.OpenSettings(); });

  QMenu* placing = menuBar()->addMenu(QStringLiteral("配置(&D)"));
  command(placing, "敵/アイテムの設置(&T)", [&session] { session.BeginPlacing(); });
  UpdateUndoActions();
}

void CMainFrame::UpdateUndoActions() {
  undo_->setEnabled(document_.history().CanUndo() || document_.history().StepOpen());
  redo_->setEnabled(document_.history().CanRedo());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Closing (Escape, "終了(&X)", the close box) first offers to save unsaved changes.
  state_.quit = false;
  if (session_->ConfirmDropChanges()) {
    event->accept();
  } else {
    event->ignore();
    area_->update();
  }
}

}  // namespace dusk
