#pragma once
// Stand-ins for the map window's prompts and dialogs: they answer from queued answers and
// record what was asked, so no test ever waits on a modal dialog.

#include <deque>
#include <functional>
#include <vector>

#include "mapeditor/editor_dialogs.h"
#include "mapeditor/editor_prompts.h"
#include "mapeditor/editor_state.h"

namespace dusk {

struct FakePrompts : EditorPrompts {
  std::optional<std::filesystem::path> loadPath;
  std::optional<std::filesystem::path> savePath;
  UnsavedChoice unsavedChoice = UnsavedChoice::kCancel;
  int unsavedQuestions = 0;
  QStringList notices;

  std::vector<std::filesystem::path> foldersOffered;  // where each file dialog would start

  std::optional<std::filesystem::path> AskMapToLoad(const std::filesystem::path& folder) override {
    foldersOffered.push_back(folder);
    return loadPath;
  }
  std::optional<std::filesystem::path> AskMapToSave(const std::filesystem::path& folder) override {
    foldersOffered.push_back(folder);
    return savePath;
  }
  UnsavedChoice AskSaveChanges() override {
    ++unsavedQuestions;
    return unsavedChoice;
  }
  void ShowNotice(const QString& text) override { notices << text; }
};

// Each Run call takes the next queued answer; an empty queue answers cancel / nothing.
struct FakeDialogs : EditorDialogs {
  struct DataCall {
    int index;
    bool isNew;
    int x;
    int y;
  };
  struct ListCall {
    EnemyListRole role;
    int leaveOut;
  };
  // A data answer may also change the map, as the real dialog does on OK.
  std::deque<std::function<EnemyDataResult(const DataCall&)>> dataAnswers;
  std::deque<EnemyListChoice> listAnswers;
  std::function<void()> settingsAnswer;
  std::vector<DataCall> dataCalls;
  std::vector<ListCall> listCalls;
  std::vector<EditMode> modesSeen;  // the map window's mode while each dialog ran
  const EditMode* mode = nullptr;

  EnemyDataResult RunEnemyData(int index, bool isNew, int x, int y) override {
    if (mode) modesSeen.push_back(*mode);
    dataCalls.push_back({index, isNew, x, y});
    if (dataAnswers.empty()) return EnemyDataResult::kCancelled;
    auto answer = std::move(dataAnswers.front());
    dataAnswers.pop_front();
    return answer(dataCalls.back());
  }
  EnemyListChoice RunEnemyList(EnemyListRole role, int leaveOut) override {
    if (mode) modesSeen.push_back(*mode);
    listCalls.push_back({role, leaveOut});
    if (listAnswers.empty()) return {};
    EnemyListChoice choice = listAnswers.front();
    listAnswers.pop_front();
    return choice;
  }
  void RunSettings() override {
    if (settingsAnswer) settingsAnswer();
  }
};

}  // namespace dusk
