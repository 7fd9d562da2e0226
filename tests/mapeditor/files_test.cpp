// Loading and saving through the map window: the three files byte for byte, the save
// dialog's acceptance of a new name, the question before unsaved work is dropped, and
// failures that must not lose the edited map.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>

#include "mapeditor/editor_document.h"
#include "mapeditor/editor_session.h"
#include "mapeditor/qt_editor_prompts.h"
#include "shared/stagemap/stage_preview.h"
#include "tests/mapeditor/editor_fakes.h"

namespace dusk {
namespace {

using Path = std::filesystem::path;

QByteArray FileBytes(const Path& path) {
  std::ifstream in(path, std::ios::binary);
  return QByteArray::fromStdString(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

void WriteBytes(const Path& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A map that uses every field: all chip numbers, odd placements, a small size, comments with
// bytes left after their terminators.
void WriteFixtureStage(const Path& mapPath) {
  auto map = std::make_unique<StageMap>();
  ResetToNewStageMap(*map);
  std::mt19937 random(7);
  for (int x = 0; x < 256; ++x)
    for (int y = 0; y < 256; ++y) SetChip(*map, x, y, static_cast<int>(random() % 256));
  map->startX = 17;
  map->startY = 201;
  map->width = 120;
  map->height = 255;
  map->placementCount = 3;
  map->placements[0] = {.x = 3, .y = 4, .onDefeat = 3, .hiddenAtStart = 0, .upperBits = 0,
                        .calledEnemy = 2, .partMask = {0x1, 0, 0, 0x80000000}};
  map->placements[1] = {.x = 255, .y = 0, .onDefeat = 409, .hiddenAtStart = 1, .upperBits = 0,
                        .calledEnemy = 0, .partMask = {0, 0x10, 0, 0}};
  map->placements[2] = {.x = -1, .y = 300, .onDefeat = 9, .hiddenAtStart = 0, .upperBits = 0,
                        .calledEnemy = 1, .partMask = {0xFFFFFFFF, 1, 2, 3}};
  auto comments = std::make_unique<StageComments>();
  std::memset(comments.get(), 0x5A, sizeof *comments);
  SetCommentText(*comments, 0, "砲台：左上");
  comments->slots[1][0] = 0;  // empty, with old bytes after it
  WriteBytes(mapPath, map.get(), sizeof *map);
  WriteBytes(CommentPathFor(mapPath), comments.get(), sizeof *comments);
  auto preview = std::make_unique<StagePreviewImage>();
  BuildStagePreview(*map, *preview);
  WriteBytes(PreviewPathFor(mapPath), preview->data(), preview->size());
}

}  // namespace

class FilesTest : public QObject {
  Q_OBJECT

 private:
  struct Editor {
    EditorDocument document;
    EditorState state;
    FakePrompts prompts;
    FakeDialogs dialogs;
    EditorSession session{document, state, prompts, dialogs};
  };
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<Editor> editor_;
  Editor& E() { return *editor_; }
  Path Folder() const { return dir_->path().toStdString(); }

  void LoadAndSaveAgain(const Path& source, const Path& target) {
    E().prompts.loadPath = source;
    E().session.LoadMap();
    QVERIFY(E().prompts.notices.isEmpty());
    E().prompts.savePath = target;
    QVERIFY(E().session.SaveMap());
    QVERIFY(!E().document.HasUnsavedChanges());
  }
  void CompareStageFiles(const Path& a, const Path& b, bool withPreview) {
    QCOMPARE(FileBytes(b), FileBytes(a));
    QCOMPARE(FileBytes(b).size(), qsizetype(kStageMapFileSize));
    QCOMPARE(FileBytes(CommentPathFor(b)), FileBytes(CommentPathFor(a)));
    if (withPreview) QCOMPARE(FileBytes(PreviewPathFor(b)), FileBytes(PreviewPathFor(a)));
  }

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    editor_ = std::make_unique<Editor>();
  }
  void cleanup() {
    editor_.reset();
    dir_.reset();
  }

  void roundTripIsByteForByte() {
    WriteFixtureStage(Folder() / "fixture.map");
    LoadAndSaveAgain(Folder() / "fixture.map", Folder() / "copy.map");
    CompareStageFiles(Folder() / "fixture.map", Folder() / "copy.map", true);
    QCOMPARE(E().state.scrollX, 0);
    QCOMPARE(E().document.map().placements[2].x, -1);
  }

  void shippedStageRoundTrips() {
    Path stage = Path(DUSK_CONTENT_GAME_DIR) / "maps" / "stage01.map";
    if (!std::filesystem::exists(stage)) QSKIP("the shipped stages are not built");
    LoadAndSaveAgain(stage, Folder() / "stage01.map");
    CompareStageFiles(stage, Folder() / "stage01.map",
                      std::filesystem::exists(PreviewPathFor(stage)));
  }

  // Save, undo, then a new edit: the saved state can no longer be reached by undo or redo, so
  // the map stays unsaved however far it is undone or redone.
  void newEditAfterUndoingASaveIsUnsaved() {
    EditHistory& history = E().document.history();
    history.Begin();
    E().document.map().startX = 5;
    QVERIFY(history.Commit());
    E().prompts.savePath = Folder() / "saved.map";
    QVERIFY(E().session.SaveMap());
    QVERIFY(!E().document.HasUnsavedChanges());
    QVERIFY(E().session.Undo());
    QVERIFY(E().document.HasUnsavedChanges());
    QVERIFY(E().session.Redo());
    QVERIFY(!E().document.HasUnsavedChanges());
    QVERIFY(E().session.Undo());
    history.Begin();
    E().document.map().startX = 7;
    QVERIFY(history.Commit());
    QVERIFY(E().document.HasUnsavedChanges());
    QVERIFY(E().session.Undo());
    QCOMPARE(E().document.map().startX, 0);
    QVERIFY(E().document.HasUnsavedChanges());
    QVERIFY(E().session.Redo());
    QCOMPARE(E().document.map().startX, 7);
    QVERIFY(E().document.HasUnsavedChanges());
  }

  // Saving over an older map replaces all three files, and a save after a change is clean.
  void savingOverAMapReplacesItsFiles() {
    WriteFixtureStage(Folder() / "old.map");
    E().document.map().startX = 99;
    SetChip(E().document.map(), 0, 0, 5);
    E().prompts.savePath = Folder() / "old.map";
    QVERIFY(E().session.SaveMap());
    auto reread = std::make_unique<StageMap>();
    auto comments = std::make_unique<StageComments>();
    QVERIFY(LoadStageFiles(Folder() / "old.map", *reread, *comments));
    QCOMPARE(reread->startX, 99);
    QCOMPARE(reread->placementCount, 0);
    QCOMPARE(CommentText(*comments, 0), std::string());
    QCOMPARE(FileBytes(Folder() / "old.bmp").size(), qsizetype(kPreviewFileSize));
  }

  void unsavedChangesAreOfferedBeforeLoading_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("cancel") << int(UnsavedChoice::kCancel) << false << false;
    QTest::newRow("discard") << int(UnsavedChoice::kDiscard) << true << false;
    QTest::newRow("save") << int(UnsavedChoice::kSave) << true << true;
  }
  void unsavedChangesAreOfferedBeforeLoading() {
    QFETCH(int, choice);
    WriteFixtureStage(Folder() / "fixture.map");
    E().document.history().Begin();
    SetChip(E().document.map(), 1, 1, 42);
    E().document.history().Commit();
    E().prompts.unsavedChoice = UnsavedChoice(choice);
    E().prompts.loadPath = Folder() / "fixture.map";
    E().prompts.savePath = Folder() / "mine.map";
    E().session.LoadMap();
    QCOMPARE(E().prompts.unsavedQuestions, 1);
    QTEST(E().document.map().startX == 17, "loaded");
    QTEST(std::filesystem::exists(Folder() / "mine.map"), "savedFirst");
    // Loading a map with nothing unsaved asks nothing.
    if (E().document.map().startX == 17) {
      E().session.LoadMap();
      QCOMPARE(E().prompts.unsavedQuestions, 1);
    }
  }

  // A map that cannot be read, or a save that cannot be written, says so and loses nothing.
  void failuresKeepTheEditedMap() {
    SetChip(E().document.map(), 3, 3, 8);
    E().prompts.loadPath = Folder() / "missing.map";
    E().prompts.unsavedChoice = UnsavedChoice::kDiscard;
    E().session.LoadMap();
    QCOMPARE(E().prompts.notices.size(), 1);
    QCOMPARE(ChipAt(E().document.map(), 3, 3), 8);
    QCOMPARE(E().document.map().width, 256);

    E().document.history().Begin();
    SetChip(E().document.map(), 4, 4, 9);
    E().document.history().Commit();
    E().prompts.savePath = Folder() / "no-such-folder" / "x.map";
    QVERIFY(!E().session.SaveMap());
    QCOMPARE(E().prompts.notices.size(), 2);
    QVERIFY(E().prompts.notices[1].contains("マップ"));
    QVERIFY(E().document.HasUnsavedChanges());
  }

  // Counts that would run past the tables are brought into range on loading.
  void damagedMapLoadsInRange() {
    auto map = std::make_unique<StageMap>();
    ResetToNewStageMap(*map);
    map->placementCount = 100000;
    map->width = -5;
    map->height = 9999;
    WriteBytes(Folder() / "bad.map", map.get(), sizeof *map);
    E().prompts.loadPath = Folder() / "bad.map";
    E().session.LoadMap();
    QCOMPARE(E().document.map().placementCount, kMaxPlacements);
    QCOMPARE(E().document.map().width, 1);
    QCOMPARE(E().document.map().height, 256);
  }

  // The real save dialog takes a name that does not exist yet and adds ".map" to a bare one;
  // the load dialog asks for an existing file.
  void saveDialogAcceptsANewName() {
    QWidget parent;
    QtEditorPrompts prompts(&parent);
    QFileDialog::FileMode saveMode = QFileDialog::ExistingFile;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      saveMode = dialog->fileMode();
      dialog->setDirectory(dir_->path());
      dialog->selectFile("brandnew");
      QMetaObject::invokeMethod(dialog, "accept");
    });
    std::optional<Path> chosen = prompts.AskMapToSave();
    QCOMPARE(int(saveMode), int(QFileDialog::AnyFile));
    QVERIFY(chosen);
    QCOMPARE(QString::fromStdString(chosen->filename().string()), QString("brandnew.map"));

    QFileDialog::FileMode loadMode = QFileDialog::AnyFile;
    QStringList filters;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      loadMode = dialog->fileMode();
      filters = dialog->nameFilters();
      dialog->reject();
    });
    QVERIFY(!prompts.AskMapToLoad());
    QCOMPARE(int(loadMode), int(QFileDialog::ExistingFile));
    QCOMPARE(filters, QStringList({"面ﾌｧｲﾙ(*.map)"}));
  }
};

}  // namespace dusk

QTEST_MAIN(dusk::FilesTest)
#include "files_test.moc"
