// The enemy data dialog, the enemy number list and the settings dialog: what their lists and
// fields show, what each button and double-click does to the map, and the map window's view
// and preview while they are open.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "mapeditor/edit_area_widget.h"
#include "mapeditor/editor_document.h"
#include "mapeditor/editor_session.h"
#include "mapeditor/editor_sheets.h"
#include "mapeditor/enemy_data_dialog.h"
#include "mapeditor/enemy_list_dialog.h"
#include "mapeditor/part_detail_pane.h"
#include "mapeditor/placement_editing.h"
#include "mapeditor/qt_editor_dialogs.h"
#include "mapeditor/settings_dialog.h"
#include "tests/mapeditor/editor_fakes.h"

namespace dusk {
namespace {

QStringList ColumnTexts(const QTableWidget* list, int column) {
  QStringList texts;
  for (int row = 0; row < list->rowCount(); ++row) texts << list->item(row, column)->text();
  return texts;
}

QStringList RowTexts(const QTableWidget* list, int row) {
  QStringList texts;
  for (int c = 0; c < list->columnCount(); ++c) texts << list->item(row, c)->text();
  return texts;
}

QStringList Headers(const QTableWidget* list) {
  QStringList headers;
  for (int c = 0; c < list->columnCount(); ++c) headers << list->horizontalHeaderItem(c)->text();
  return headers;
}

QStringList Numbers(int from, int to, int skip = -1) {
  QStringList numbers;
  for (int i = from; i <= to; ++i) {
    if (i != skip) numbers << QString::asprintf("%03d", i);
  }
  return numbers;
}

void DoubleClickRow(QTableWidget* list, int row) {
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  list->scrollToItem(list->item(row, 0));
  QRect cell = list->visualItemRect(list->item(row, 0));
  QVERIFY(list->viewport()->rect().contains(cell.center()));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// The texts of `dialog`'s shown labels and buttons that are narrower than their text, and of
// the part list columns narrower than their widest cell or header.
QStringList CutTexts(const EnemyDataDialog& dialog) {
  QStringList cut;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->isVisible() && !label->wordWrap() && label->width() < label->sizeHint().width()) {
      cut << label->text();
    }
  }
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->width() < button->sizeHint().width()) cut << button->text();
  }
  for (const QTableWidget* list : {dialog.chosenParts(), dialog.availableParts()}) {
    for (int c = 0; c < list->columnCount(); ++c) {
      // (public only through the base class)
      const QAbstractItemView* view = list;
      int needed = std::max(view->sizeHintForColumn(c), list->horizontalHeader()->sectionSizeHint(c));
      if (list->columnWidth(c) < needed) cut << list->horizontalHeaderItem(c)->text();
    }
  }
  return cut;
}

// The detail pane's label and value of every column it shows, as "label=value".
QStringList DetailTexts(const PartDetailPane* pane, std::initializer_list<int> columns) {
  QStringList texts;
  for (int c : columns) {
    if (!pane->nameOf(c) || !pane->valueOf(c)) {
      texts << QString("column %1 not shown").arg(c);
      continue;
    }
    texts << pane->nameOf(c)->text() + "=" + pane->valueOf(c)->text();
  }
  return texts;
}

void SelectPart(QTableWidget* list, int number) {
  int row = ColumnTexts(list, 0).indexOf(QString::asprintf("%03d", number));
  QVERIFY(row >= 0);
  list->selectRow(row);
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private:
  struct Editor {
    EditorDocument document;
    EditorState state;
    int redraws = 0;
    MapWindowLink link{document, state, [this] { ++redraws; }};
    StageMap& map() { return document.map(); }
    // Five placements: 1 hidden with code 12, 3 calls 0, 4 has parts 5 and 100.
    Editor() {
      StageMap& m = map();
      m.placementCount = 5;
      for (int i = 0; i < 5; ++i) {
        m.placements[i] = {};
        m.placements[i].x = 10 + i * 30;
        m.placements[i].y = 40 + i;
        SetCommentText(document.comments(), i, "敵" + std::to_string(i));
      }
      m.placements[1].onDefeat = 12;
      m.placements[1].hiddenAtStart = 1;
      m.placements[1].calledEnemy = 3;
      m.placements[3].calledEnemy = 0;
      SetPart(m.placements[4].partMask, 5);
      SetPart(m.placements[4].partMask, 100);
    }
  };
  std::unique_ptr<Editor> editor_;
  Editor& E() { return *editor_; }

  std::unique_ptr<EnemyDataDialog> DataDialog(int index, bool isNew,
                                              EnemyDataDialog::PickEnemy pick = {}) {
    return std::make_unique<EnemyDataDialog>(E().link, index, isNew, 7, 8, pick);
  }

 private Q_SLOTS:
  void init() { editor_ = std::make_unique<Editor>(); }
  void cleanup() { editor_.reset(); }

  void newRoleStartsEmpty() {
    auto dialog = DataDialog(5, true);
    QCOMPARE(dialog->windowTitle(), QString("敵データ作成:敵番号:  5"));
    // The memo text is a placeholder: nothing to delete before typing a name.
    QCOMPARE(dialog->nameField()->text(), QString());
    QCOMPARE(dialog->nameField()->placeholderText(),
             QString("ここには敵の名前や性質などをメモ書きする欄でツール上のみの情報です"));
    QCOMPARE(dialog->defeatList()->currentIndex(), 0);
    QVERIFY(!dialog->hiddenBox()->isChecked());
    QVERIFY(!dialog->moveButton()->isEnabled());
    QVERIFY(!dialog->deleteButton()->isEnabled());
    QCOMPARE(dialog->calledEnemyButton()->text(), QString("呼ぶ敵番号:なし"));
    QCOMPARE(dialog->chosenParts()->rowCount(), 0);
    QCOMPARE(ColumnTexts(dialog->availableParts(), 0), Numbers(0, 127));
    QVERIFY(E().redraws > 0);
  }

  void defeatListHolds410Codes() {
    auto dialog = DataDialog(5, true);
    QComboBox* list = dialog->defeatList();
    QCOMPARE(list->count(), 410);
    const std::pair<int, const char*> entries[] = {
        {0, "0:敵消滅"},          {1, "1:倒された位置"},         {2, "2:元データ"},
        {3, "3:ミッションクリア条件１"}, {4, "4：ペナルティ+1"},       {5, "5："},
        {8, "8："},               {9, "9：ゲームオーバー"},       {10, "10:0.00秒後に表示"},
        {11, "11:0.50秒後に表示"}, {409, "409:199.50秒後に表示"},
    };
    for (auto [code, text] : entries) QCOMPARE(list->itemText(code), QString(text));
  }

  // The lists show number, kind and name; the detail pane every other shown column of the
  // selected part under the list's own header texts.
  void partListsAndDetails() {
    auto dialog = DataDialog(4, false);
    for (QTableWidget* list : {dialog->chosenParts(), dialog->availableParts()}) {
      QCOMPARE(Headers(list), QStringList({"番号", "敵種別", "コメント"}));
    }
    QVERIFY(dialog->availableParts()->columnWidth(0) >= 40);
    QVERIFY(dialog->availableParts()->columnWidth(2) >= 200);

    // Row 16 of the part table is an air body turning left that follows the ship with acceleration.
    SelectPart(dialog->availableParts(), 16);
    int row = ColumnTexts(dialog->availableParts(), 0).indexOf("016");
    QCOMPARE(RowTexts(dialog->availableParts(), row),
             QStringList({"016", "空中p", "飛行：回転左追尾加速５"}));
    QCOMPARE(dialog->availableParts()->item(row, 2)->toolTip(), QString("飛行：回転左追尾加速５"));
    const PartDetailPane* pane = dialog->partDetails();
    QCOMPARE(pane->shownPart(), 16);
    QCOMPARE(DetailTexts(pane, {0, 1, 2, 3, 4, 5, 6, 8}),
             QStringList({"番号=016", "敵種別=空中p", "コメント=飛行：回転左追尾加速５", "x,y=5,5",
                          "表示向=10:左回", "サイズ=32", "当り判定=32", "回転速度=15"}));
    QCOMPARE(DetailTexts(pane, {11, 14, 15, 16, 17, 18, 19, 20}),
             QStringList({"地形=01:反転", "自機追尾=01:する", "地表移動=00:しない", "ｼﾞｬﾝﾌﾟ=00:しない",
                          "初期移方=00:自機", "速度=01", "加速=01:1倍加速", "最高速度=05:5.000"}));
    QCOMPARE(DetailTexts(pane, {22, 23, 24, 25, 26, 28, 29, 30, 31, 33}),
             QStringList({"弾番号=00", "攻撃方向=00:自機", "連射数=00", "連射間隔=00", "攻撃間隔=00",
                          "盾種類=00:上", "盾方向=00:自機", "防御耐性=00:-", "耐久倍率=00:1倍",
                          "効果音=09"}));
    // The list's hidden columns and its separators are not shown here either.
    for (int column : {7, 9, 10, 12, 13, 21, 27, 32}) QVERIFY(!pane->valueOf(column));

    // Part 100 in the other list: selecting it clears this list's selection.
    SelectPart(dialog->chosenParts(), 100);
    QVERIFY(dialog->availableParts()->selectedItems().isEmpty());
    QCOMPARE(DetailTexts(pane, {0}), QStringList({"番号=100"}));
    QVERIFY(dialog->removePartButton()->isEnabled());
    QVERIFY(!dialog->addPartButton()->isEnabled());
    dialog->chosenParts()->clearSelection();
    QCOMPARE(pane->shownPart(), -1);
    QCOMPARE(pane->valueOf(0)->text(), QString());
  }

  // The dialog fits a 1280 x 720 screen (a 1920 x 1080 laptop at 150 %) with room for a task
  // bar, and at that size no list scrolls sideways and no text is cut, whichever part the
  // detail pane shows. The same test runs at a scale factor of 1.5.
  void partsFitALaptopScreen() {
    auto dialog = DataDialog(4, false);
    QVERIFY(dialog->sizeHint().width() <= 1280);
    QVERIFY(dialog->minimumSizeHint().width() <= 1280);
    QVERIFY(dialog->minimumSizeHint().height() <= 672);
    for (QSize size : {QSize(1280, 672), dialog->minimumSizeHint()}) {
      dialog->resize(size);
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
      for (QTableWidget* list : {dialog->chosenParts(), dialog->availableParts()}) {
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
      }
      for (int part = 0; part < kEnemyPartCount; ++part) {
        dialog->partDetails()->ShowPart(part);
        QCOMPARE(CutTexts(*dialog), QStringList());
      }
    }
  }

  // The part set edited from the keyboard through the lists and the add and remove buttons,
  // and stored by OK (Enter).
  void keyboardMovesPartsAndOkStoresThem() {
    auto dialog = DataDialog(4, false);  // parts 5 and 100
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTableWidget* available = dialog->availableParts();
    QTableWidget* chosen = dialog->chosenParts();
    available->setFocus();
    QTest::keyClick(available, Qt::Key_Home);
    for (int i = 0; i < 3; ++i) QTest::keyClick(available, Qt::Key_Down);
    QCOMPARE(dialog->partDetails()->shownPart(), 3);
    QTest::keyClick(dialog.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(ColumnTexts(chosen, 0), QStringList({"003", "005", "100"}));
    // The next part is selected, and the focus is back in the list for the next one.
    QCOMPARE(dialog->partDetails()->shownPart(), 4);
    QVERIFY(available->hasFocus());
    QTest::keyClick(dialog.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(ColumnTexts(chosen, 0), QStringList({"003", "004", "005", "100"}));
    QCOMPARE(E().state.previewMask, dialog->partMask());
    QTest::keyClick(available, Qt::Key_Tab);  // Tab leaves the list, not just the cell
    QVERIFY(dialog->okButton()->hasFocus());

    chosen->setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(chosen, Qt::Key_Down);  // the first selects row 0
    QCOMPARE(dialog->partDetails()->shownPart(), 100);
    QTest::keyClick(dialog.get(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(ColumnTexts(chosen, 0), QStringList({"003", "004", "005"}));
    QCOMPARE(dialog->partDetails()->shownPart(), 5);  // the last row is selected again
    QVERIFY(chosen->hasFocus());
    QCOMPARE(E().map().placements[4].partMask, (PartMask{0x20, 0, 0, 0x10}));  // not yet stored

    QTest::keyClick(chosen, Qt::Key_Return);
    QCOMPARE(int(dialog->result()), int(EnemyDataResult::kStored));
    QCOMPARE(E().map().placements[4].partMask, (PartMask{0x38, 0, 0, 0}));
    QCOMPARE(CommentText(E().document.comments(), 4), std::string("敵4"));
  }

  // Adding and removing a part moves its row and keeps the preview equal to the part set;
  // the rebuilt list is in row order again.
  void doubleClicksMoveParts() {
    auto dialog = DataDialog(4, false);
    dialog->show();
    QCOMPARE(ColumnTexts(dialog->chosenParts(), 0), QStringList({"005", "100"}));
    QCOMPARE(E().state.previewMask, E().map().placements[4].partMask);
    DoubleClickRow(dialog->availableParts(), ColumnTexts(dialog->availableParts(), 0).indexOf("033"));
    QCOMPARE(ColumnTexts(dialog->chosenParts(), 0), QStringList({"005", "033", "100"}));
    QCOMPARE(dialog->availableParts()->rowCount(), 125);
    QVERIFY(HasPart(E().state.previewMask, 33));
    DoubleClickRow(dialog->chosenParts(), 0);  // part 5 goes back
    QCOMPARE(ColumnTexts(dialog->chosenParts(), 0), QStringList({"033", "100"}));
    QStringList available = ColumnTexts(dialog->availableParts(), 0);
    QCOMPARE(available.mid(0, 6), QStringList({"000", "001", "002", "003", "004", "005"}));
    QVERIFY(!HasPart(E().state.previewMask, 5));
    QCOMPARE(E().state.previewMask, dialog->partMask());

    dialog->availableParts()->clearSelection();
    dialog->AddSelectedPart();  // without a selection nothing happens
    QCOMPARE(dialog->chosenParts()->rowCount(), 2);
    // The map itself changes only on OK.
    QVERIFY(HasPart(E().map().placements[4].partMask, 5));
  }

  void okStoresANewPlacement() {
    auto dialog = DataDialog(5, true);
    dialog->nameField()->setText("砲台つき");
    dialog->hiddenBox()->setChecked(true);
    dialog->defeatList()->setCurrentIndex(30);
    SelectPart(dialog->availableParts(), 3);
    dialog->AddSelectedPart();
    SelectPart(dialog->availableParts(), 127);
    dialog->AddSelectedPart();
    dialog->okButton()->click();
    QCOMPARE(int(dialog->result()), int(EnemyDataResult::kStored));
    QCOMPARE(E().map().placementCount, 6);
    const EnemyPlacement& p = E().map().placements[5];
    QCOMPARE(p.x, 7);
    QCOMPARE(p.y, 8);
    QCOMPARE(DefeatWord(p), 30u + 32768u);
    QCOMPARE(p.partMask, (PartMask{0x8, 0, 0, 0x80000000}));
    QCOMPARE(CommentText(E().document.comments(), 5), std::string("砲台つき"));
  }

  // A new placement with no parts is stored with an empty part set.
  void okWithNoPartsStoresAnEmptySet() {
    auto dialog = DataDialog(5, true);
    dialog->accept();
    QCOMPARE(E().map().placementCount, 6);
    QCOMPARE(E().map().placements[5].partMask, PartMask{});
    QCOMPARE(CommentText(E().document.comments(), 5), std::string());
  }

  void editRoleShowsThePlacement() {
    auto dialog = DataDialog(1, false);
    QCOMPARE(dialog->windowTitle(), QString("敵データ編集:敵番号:  1"));
    QCOMPARE(dialog->nameField()->text(), QString("敵1"));
    QCOMPARE(dialog->defeatList()->currentIndex(), 12);
    QVERIFY(dialog->hiddenBox()->isChecked());
    QCOMPARE(dialog->calledEnemyButton()->text(), QString("呼ぶ敵番号:3"));
    QVERIFY(dialog->moveButton()->isEnabled());
    QVERIFY(dialog->deleteButton()->isEnabled());
    QCOMPARE(dialog->availableParts()->rowCount(), 128);

    // OK with nothing changed stores the same placement, at its own cell.
    QByteArray before(reinterpret_cast<const char*>(&E().map()), sizeof(StageMap));
    dialog->accept();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&E().map()), sizeof(StageMap)), before);
    QCOMPARE(CommentText(E().document.comments(), 1), std::string("敵1"));
  }

  void otherButtonsStoreNothing_data() {
    QTest::addColumn<int>("button");  // 0 move, 1 delete, 2 cancel
    QTest::addColumn<int>("result");
    QTest::newRow("座標移動") << 0 << int(EnemyDataResult::kMove);
    QTest::newRow("削除") << 1 << int(EnemyDataResult::kDelete);
    QTest::newRow("ｷｬﾝｾﾙ") << 2 << int(EnemyDataResult::kCancelled);
  }
  void otherButtonsStoreNothing() {
    QFETCH(int, button);
    auto dialog = DataDialog(4, false);
    dialog->show();
    QByteArray before(reinterpret_cast<const char*>(&E().map()), sizeof(StageMap));
    dialog->nameField()->setText("changed");
    DoubleClickRow(dialog->chosenParts(), 0);
    QCOMPARE(dialog->chosenParts()->rowCount(), 1);
    QPushButton* buttons[] = {dialog->moveButton(), dialog->deleteButton(), dialog->cancelButton()};
    buttons[button]->click();
    QTEST(int(dialog->result()), "result");
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&E().map()), sizeof(StageMap)), before);
    QCOMPARE(CommentText(E().document.comments(), 4), std::string("敵4"));
  }

  // Choosing placement 0 shows 0 on the button, but 0 reads as "none" once stored.
  void calledEnemyButtonPicks() {
    int leftOut = -2;
    auto dialog = DataDialog(1, false, [&leftOut](int leaveOut) {
      leftOut = leaveOut;
      return std::optional<int>(0);
    });
    dialog->calledEnemyButton()->click();
    QCOMPARE(leftOut, 1);
    QCOMPARE(dialog->calledEnemyButton()->text(), QString("呼ぶ敵番号:0"));
    dialog->accept();
    QCOMPARE(E().map().placements[1].calledEnemy, 0);
    auto again = DataDialog(1, false);
    QCOMPARE(again->calledEnemyButton()->text(), QString("呼ぶ敵番号:なし"));

    auto cancelled = DataDialog(3, false, [](int) { return std::optional<int>(); });
    cancelled->calledEnemyButton()->click();
    QCOMPARE(cancelled->calledEnemyButton()->text(), QString("呼ぶ敵番号:なし"));
    QCOMPARE(cancelled->calledEnemy(), 0);
  }

  // A name longer than a slot is cut on a character boundary.
  void longNamesAreCutOnACharacter() {
    auto dialog = DataDialog(2, false);
    dialog->nameField()->setText(QString(600, QChar(0x3042)));  // "あ", two bytes each
    dialog->accept();
    const auto& slot = E().document.comments().slots[2];
    QCOMPARE(int(slot[1021]), int(static_cast<char>(0xA0)));  // second byte of the 511th "あ"
    QCOMPARE(int(slot[1022]), 0);
    QCOMPARE(QString::fromStdString(CommentText(E().document.comments(), 2)),
             QString(511, QChar(0x3042)));
  }

  // Characters without a Shift-JIS form are named under the field as they are typed, and OK
  // does not take the name until they are gone.
  void unstorableNameCharactersAreNamed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unstorable");
    QTest::newRow("Japanese and ASCII") << QString("砲台 No.1 ｶﾀｶﾅ") << QString();
    QTest::newRow("accent") << QString("café") << QString("é");
    QTest::newRow("snowman twice") << QString("☃雪☃") << QString("☃");
    QTest::newRow("emoji and accent") << QString("😀 été") << QString("😀é");
  }
  void unstorableNameCharactersAreNamed() {
    QFETCH(QString, name);
    QFETCH(QString, unstorable);
    auto dialog = DataDialog(2, false);
    dialog->show();
    dialog->nameField()->setText(name);
    QCOMPARE(dialog->nameWarning()->isHidden(), unstorable.isEmpty());
    QCOMPARE(dialog->okButton()->isEnabled(), unstorable.isEmpty());
    if (!unstorable.isEmpty()) {
      QVERIFY(dialog->nameWarning()->text().endsWith(": " + unstorable));
      dialog->accept();  // Enter on the field reaches this: still nothing is stored
      QVERIFY(dialog->isVisible());
      QCOMPARE(CommentText(E().document.comments(), 2), std::string("敵2"));
      return;
    }
    dialog->okButton()->click();
    QCOMPARE(QString::fromStdString(CommentText(E().document.comments(), 2)), name);
  }

  void numberListShowsPlacements() {
    EnemyListDialog dialog(E().link, EnemyListRole::kPick, 3);
    QCOMPARE(dialog.windowTitle(), QString("敵番号取得"));
    QCOMPARE(Headers(dialog.list()),
             QStringList({"番号", "x", "y", "敵出現", "遅延", "パーツ", "コメント"}));
    QCOMPARE(dialog.list()->columnWidth(6), 500);
    QCOMPARE(ColumnTexts(dialog.list(), 0), QStringList({"000", "001", "002", "004"}));
    QCOMPARE(RowTexts(dialog.list(), 1),
             QStringList({"001", "40", "41", "32780", " 3", "00000000", "敵1"}));
    QCOMPARE(RowTexts(dialog.list(), 3)[5], QString("10000020"));
    QVERIFY(dialog.newButton()->isEnabled());

    EnemyListDialog place(E().link, EnemyListRole::kPlace, -1);
    QCOMPARE(place.windowTitle(), QString("敵配置"));
    QCOMPARE(place.list()->rowCount(), 5);
  }

  void numberListNewIsGreyedWhenFull() {
    E().map().placementCount = kMaxPlacements;
    EnemyListDialog dialog(E().link, EnemyListRole::kPlace, -1);
    QVERIFY(!dialog.newButton()->isEnabled());
    QCOMPARE(dialog.list()->rowCount(), kMaxPlacements);
  }

  // A click scrolls the map to the placement (unlimited) and previews its parts; closing the
  // list, any way, puts the scroll position back.
  void numberListClickScrollsAndPreviews() {
    E().state.scrollX = 5;
    E().state.scrollY = 6;
    EnemyListDialog dialog(E().link, EnemyListRole::kPick, 3);
    dialog.show();
    int redraws = E().redraws;
    QRect cell = dialog.list()->visualItemRect(dialog.list()->item(3, 0));
    QTest::mouseClick(dialog.list()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(E().state.scrollX, 130 - 24);
    QCOMPARE(E().state.scrollY, 44 - 24);
    QCOMPARE(E().state.previewMask, E().map().placements[4].partMask);
    QVERIFY(E().redraws > redraws);
    dialog.ShowRow(0);
    QCOMPARE(E().state.scrollX, 10 - 24);  // no limit while the list shows it
    dialog.reject();
    QCOMPARE(E().state.scrollX, 5);
    QCOMPARE(E().state.scrollY, 6);
    QCOMPARE(int(dialog.choice().kind), int(EnemyListChoice::Kind::kNothing));
  }

  void numberListChoices() {
    EnemyListDialog dialog(E().link, EnemyListRole::kPlace, -1);
    dialog.show();
    dialog.okButton()->click();  // nothing selected: stays open
    QVERIFY(dialog.isVisible());
    DoubleClickRow(dialog.list(), 2);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(int(dialog.choice().kind), int(EnemyListChoice::Kind::kPlacement));
    QCOMPARE(dialog.choice().index, 2);

    EnemyListDialog second(E().link, EnemyListRole::kPlace, -1);
    second.show();
    second.list()->selectRow(4);
    second.okButton()->click();
    QCOMPARE(second.choice().index, 4);

    EnemyListDialog third(E().link, EnemyListRole::kPlace, -1);
    third.show();
    third.newButton()->click();
    QCOMPARE(int(third.choice().kind), int(EnemyListChoice::Kind::kNew));
  }

  // The fields take only numbers the game can use: sizes 1 to 256 and a start cell inside the
  // map; what cannot be typed is not taken. Cancel and Escape change nothing.
  void settingsDialogTakesOnlyUsableNumbers_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("startX");
    QTest::addColumn<int>("storedWidth");
    QTest::addColumn<int>("storedStartX");
    QTest::newRow("in range") << "100" << "99" << 100 << 99;
    QTest::newRow("width 300 stops at 30") << "300" << "5" << 30 << 5;
    QTest::newRow("letters are not taken") << "abc" << "x9" << 256 << 9;
    QTest::newRow("width 0 is not taken") << "0" << "1" << 256 << 1;
    QTest::newRow("start beyond the map") << "20" << "999" << 20 << 9;
    QTest::newRow("negative start") << "50" << "-3" << 50 << 3;
  }
  void settingsDialogTakesOnlyUsableNumbers() {
    QFETCH(QString, width);
    QFETCH(QString, startX);
    E().map().startX = 12;
    E().map().height = 30;
    SettingsDialog dialog(E().map());
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString("設定"));
    QCOMPARE(dialog.startXField()->value(), 12);
    QCOMPARE(dialog.heightField()->value(), 30);
    QCOMPARE(dialog.startYField()->maximum(), 29);
    for (auto [field, text] : {std::pair{dialog.widthField(), width},
                               std::pair{dialog.startXField(), startX}}) {
      field->selectAll();
      QTest::keyClick(field, Qt::Key_Delete);
      QTest::keyClicks(field, text);
    }
    dialog.okButton()->click();
    QTEST(E().map().width, "storedWidth");
    QTEST(E().map().startX, "storedStartX");
    QCOMPARE(E().map().height, 30);
  }

  void settingsDialogCancelChangesNothing() {
    for (bool escape : {false, true}) {
      SettingsDialog dialog(E().map());
      dialog.show();
      dialog.widthField()->setValue(5);
      dialog.startXField()->setValue(3);
      if (escape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
      } else {
        dialog.cancelButton()->click();
      }
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
      QCOMPARE(E().map().width, 256);
      QCOMPARE(E().map().startX, 0);
    }
  }

  // The real dialogs from a Ctrl-click: the list in the place role, "新規作成", then the data
  // dialog with the window drawing its preview corner.
  void ctrlClickRunsTheRealDialogs() {
    FakePrompts prompts;
    EditorSheets sheets;
    EditAreaWidget* area = nullptr;
    MapWindowLink link{E().document, E().state, [&area] {
                         if (area) area->repaint();
                       }};
    QtEditorDialogs dialogs(link, nullptr);
    EditorSession session(E().document, E().state, prompts, dialogs);
    EditAreaWidget widget(session, sheets);
    area = &widget;
    widget.resize(kEditAreaWidth, kEditAreaHeight);
    widget.show();
    QStringList captions;
    EditMode modeWhileOpen = kModePaint;
    QTimer::singleShot(0, [&] {
      auto* list = qobject_cast<EnemyListDialog*>(QApplication::activeModalWidget());
      QVERIFY(list);
      captions << list->windowTitle();
      QTimer::singleShot(0, [&] {
        auto* data = qobject_cast<EnemyDataDialog*>(QApplication::activeModalWidget());
        QVERIFY(data);
        captions << data->windowTitle();
        modeWhileOpen = E().state.editMode;
        SelectPart(data->availableParts(), 21);
        data->AddSelectedPart();
        data->defeatList()->setCurrentIndex(3);
        data->okButton()->click();
      });
      list->newButton()->click();
    });
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::ControlModifier, QPoint(20 * 16 + 4, 9 * 16 + 4));
    QCOMPARE(captions, QStringList({"敵配置", "敵データ作成:敵番号:  5"}));
    QCOMPARE(int(modeWhileOpen), int(kModeEnemyDialog));
    QCOMPARE(E().map().placementCount, 6);
    QCOMPARE(E().map().placements[5].x, 20);
    QCOMPARE(E().map().placements[5].y, 9);
    QCOMPARE(E().map().placements[5].onDefeat, 3u);
    QVERIFY(HasPart(E().map().placements[5].partMask, 21));
    QCOMPARE(int(E().state.editMode), int(kModePaint));
    QVERIFY(session.Undo());
    QCOMPARE(E().map().placementCount, 5);
  }
};

}  // namespace dusk

QTEST_MAIN(dusk::DialogsTest)
#include "dialogs_test.moc"
