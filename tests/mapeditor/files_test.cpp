// Loading and saving through the map window: the three files byte for byte, the save
// dialog's acceptance of a new name, the question before unsaved work is dropped, and
// failures that must not lose the edited map.
#include <QApplication>
#include <QDir>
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
    QVERIFY(E().session.SaveMapAs());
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

  // A file that is not a whole map is refused with its name and size; a file that cannot be
  // read, with its name and the system's reason. The edited map stays as it was.
  void unloadableMapsAreRefused_data() {
    QTest::addColumn<qint64>("size");  // -1: a folder in the file's place, -2: no file,
                                       // -3: a whole map with a folder for its comment file
    QTest::addColumn<QString>("said");
    QTest::newRow("cut to 1,000 bytes") << qint64(1000) << "1000 バイト";
    QTest::newRow("empty") << qint64(0) << "0 バイト";
    QTest::newRow("one byte long") << qint64(kStageMapFileSize + 1) << "266513 バイト";
    QTest::newRow("folder") << qint64(-1) << "Is a directory";
    QTest::newRow("missing") << qint64(-2) << "No such file or directory";
    QTest::newRow("unreadable comments") << qint64(-3) << "damaged.map.comment\n";
  }
  void unloadableMapsAreRefused() {
    QFETCH(qint64, size);
    QFETCH(QString, said);
    Path path = Folder() / "damaged.map";
    if (size == -1) {
      std::filesystem::create_directory(path);
    } else if (size == -3) {
      WriteFixtureStage(path);
      std::filesystem::remove(CommentPathFor(path));
      std::filesystem::create_directory(CommentPathFor(path));
    } else if (size >= 0) {
      std::vector<char> bytes(static_cast<std::size_t>(size), 7);
      WriteBytes(path, bytes.data(), bytes.size());
    }
    E().document.history().Begin();
    SetChip(E().document.map(), 3, 3, 8);
    E().document.history().Commit();
    E().prompts.loadPath = path;
    E().prompts.unsavedChoice = UnsavedChoice::kDiscard;
    E().session.LoadMap();
    QCOMPARE(E().prompts.notices.size(), 1);
    QVERIFY2(E().prompts.notices[0].contains(QString::fromStdString(path.string())),
             qPrintable(E().prompts.notices[0]));
    QVERIFY2(E().prompts.notices[0].contains(said), qPrintable(E().prompts.notices[0]));
    QCOMPARE(ChipAt(E().document.map(), 3, 3), 8);
    QCOMPARE(E().document.map().width, 256);
    QVERIFY(E().document.path().empty());
  }

  // A save that cannot be written names each file it could not write and the system's reason,
  // and the changes stay unsaved.
  void saveFailuresNameTheFileAndReason() {
    E().document.history().Begin();
    SetChip(E().document.map(), 4, 4, 9);
    E().document.history().Commit();
    Path folder = Folder() / "no-such-folder";
    E().prompts.savePath = folder / "x.map";
    QVERIFY(!E().session.SaveMapAs());
    QCOMPARE(E().prompts.notices.size(), 1);
    const QString& notice = E().prompts.notices[0];
    QVERIFY2(notice.contains(QString::fromStdString((folder / "x.map").string())), qPrintable(notice));
    QVERIFY(notice.contains(QString::fromStdString((folder / "x.map.comment").string())));
    QVERIFY(notice.contains("No such file or directory"));
    QVERIFY(E().document.HasUnsavedChanges());
    QVERIFY(E().document.path().empty());

    // A name whose preview would be the map itself is refused, with the name, writing nothing.
    E().prompts.savePath = Folder() / "foo.bmp";
    QVERIFY(!E().session.SaveMapAs());
    QCOMPARE(E().prompts.notices.size(), 2);
    QVERIFY(E().prompts.notices[1].contains(QString::fromStdString((Folder() / "foo.bmp").string())));
    QVERIFY(!std::filesystem::exists(Folder() / "foo.bmp"));
  }

  // Quick save writes the file the map came from without asking; Save As and Open start in
  // that file's folder; a new map is saved through the dialog, which starts in "data".
  void quickSaveWritesTheCurrentFile() {
    WriteFixtureStage(Folder() / "fixture.map");
    E().prompts.loadPath = Folder() / "fixture.map";
    E().session.LoadMap();
    QCOMPARE(E().prompts.foldersOffered, std::vector<Path>({"data"}));
    E().document.history().Begin();
    SetChip(E().document.map(), 6, 7, 33);
    E().document.history().Commit();
    QVERIFY(E().document.HasUnsavedChanges());
    QVERIFY(E().session.SaveMap());
    QCOMPARE(E().prompts.foldersOffered.size(), std::size_t(1));  // no dialog
    QVERIFY(!E().document.HasUnsavedChanges());
    auto reread = std::make_unique<StageMap>();
    QCOMPARE(ReadStageMapFile(Folder() / "fixture.map", *reread), long(kStageMapFileSize));
    QCOMPARE(ChipAt(*reread, 6, 7), 33);
    QCOMPARE(reread->startX, 17);

    E().prompts.savePath = std::nullopt;
    QVERIFY(!E().session.SaveMapAs());
    E().session.LoadMap();
    QCOMPARE(E().prompts.foldersOffered, std::vector<Path>({"data", Folder(), Folder()}));

    E().session.NewMap();
    QVERIFY(E().document.path().empty());
    QCOMPARE(ChipAt(E().document.map(), 6, 7), 0);
    E().prompts.savePath = Folder() / "new.map";
    QVERIFY(E().session.SaveMap());
    QCOMPARE(E().prompts.foldersOffered.back(), Path("data"));
    QCOMPARE(E().document.path(), Folder() / "new.map");
    QVERIFY(std::filesystem::exists(Folder() / "new.map"));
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
    std::optional<Path> chosen = prompts.AskMapToSave(dir_->path().toStdString());
    QCOMPARE(int(saveMode), int(QFileDialog::AnyFile));
    QVERIFY(chosen);
    QCOMPARE(QString::fromStdString(chosen->filename().string()), QString("brandnew.map"));

    QFileDialog::FileMode loadMode = QFileDialog::AnyFile;
    QStringList filters;
    QString startFolder;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      loadMode = dialog->fileMode();
      filters = dialog->nameFilters();
      startFolder = dialog->directory().absolutePath();
      dialog->reject();
    });
    QVERIFY(!prompts.AskMapToLoad(dir_->path().toStdString()));
    QCOMPARE(startFolder, QDir(dir_->path()).absolutePath());
    QCOMPARE(int(loadMode), int(QFileDialog::ExistingFile));
    QCOMPARE(filters, QStringList({"面ﾌｧｲﾙ(*.map)"}));
  }
};

}  // namespace dusk

QTEST_MAIN(dusk::FilesTest)
#include "files_test.moc"
