// dusksetup: the configuration program of Duskrift.
#include <QApplication>
#include <string>

#include "platform/message_box.h"
#include "platform/program_start.h"
#include "platform/qt/app_icon.h"
#include "platform/qt/qt_translations.h"
#include "platform/ui_language.h"
#include "platform/working_folder.h"
#include "setup/setup_program.h"
#include "shared/cli/standard_options.h"

namespace {

// The usage text appears twice, English first and then Japanese, so a change to the options has to
// be made in both.
constexpr dusk::ProgramUsage kProgram = {
    "dusksetup",
    "usage: dusksetup [--lang ja|en] [Qt options such as -platform NAME or -style NAME]\n"
    "       dusksetup --help | --version\n"
    "The settings of Duskrift (display, sound, input, difficulty, language), its ranking and\n"
    "best times, kept in \"common.dat\" in the working folder. Not while the game runs.\n"
    "--lang chooses the language (else the system locale's).\n",
    "使い方: dusksetup [--lang ja|en] [Qt のオプション（-platform NAME、-style NAME など）]\n"
    "        dusksetup --help | --version\n"
    "Duskrift の設定（画面、サウンド、入力、難易度、言語）とランキング、ベストタイムを扱います。\n"
    "作業フォルダーの \"common.dat\" に保存されます。ゲームの起動中は使えません。\n"
    "--lang は言語を決めます（なければシステムのロケールの言語）。\n"};

}  // namespace

int main(int argc, char** argv) {
  // A result here ends the program with that exit code before a QApplication exists, so such a run
  // needs no display.
  if (const auto answered = dusk::TakeStartOptions(argc, argv, kProgram, dusk::AnswerBeforeQt))
    return *answered;
  const dusk::UiLanguage language = dusk::ChosenUiLanguage();
  QApplication app(argc, argv);
  // QApplication has by now removed the options it recognises from argc and argv, so only what Qt
  // did not take is left to reject.
  if (const auto rejected = dusk::RejectLeftoverArguments(argc, argv, kProgram, language))
    return *rejected;
  app.setApplicationName("dusksetup");
  app.setWindowIcon(dusk::AppIcon(dusk::IconBadge::kSetup));
  // Has to precede the dialog, whose constructor fetches its texts through tr().
  dusk::InstallTranslations(app, "dusksetup", QString::fromStdString(dusk::ChosenLanguageCode()));
  // Comes after QApplication because a failure is reported in a message box, and before the dialog
  // because that reads "common.dat" from the current folder.
  if (!dusk::EnterWorkingFolder(dusk::ReportInMessageBox)) return 1;
  return dusk::RunSetupProgram();
}
