/*
 * Takes the instance lock and runs the dialog only while holding it, so the reading and writing of
 * the settings both happen under the lock.
 */
#include "setup/setup_program.h"

#include <QMessageBox>
#include <cstdio>

#include "platform/instance_lock.h"
#include "platform/ui_language.h"
#include "setup/setup_dialog.h"

namespace dusk {

int RunSetupProgram() {
  // Declared at function level so that it outlives the dialog.
  InstanceLock lock;
  switch (lock.TryAcquire()) {
    case InstanceLock::Status::kAcquired:
      break;
    case InstanceLock::Status::kUnavailable: {
      const std::string problem = lock.problem(ChosenUiLanguage());
      std::fprintf(stderr, "dusksetup: %s\n", problem.c_str());
      QMessageBox box(QMessageBox::Critical, SetupDialog::tr("Duskrift 設定"),
                      QString::fromStdString(problem));
      box.exec();
      // The shell sees -1 as exit status 255.
      return kSetupRefusedExitCode;
    }
    case InstanceLock::Status::kHeldByOther: {
      QMessageBox box(QMessageBox::Critical, SetupDialog::tr("システム情報"),
                      SetupDialog::tr("Duskrift設定またはゲーム本体が起動してます。\n"
                                      "両方起動することは出来ませんので先に閉じてください。"));
      box.exec();
      return kSetupRefusedExitCode;
    }
  }
  SetupDialog dialog;
  dialog.exec();
  // Both buttons end here: the dialog's result is not passed on, so leaving without saving also
  // counts as success.
  return 0;
}

}  // namespace dusk
