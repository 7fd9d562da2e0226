#include "setup/setup_program.h"

#include <QMessageBox>
#include <cstdio>

#include "platform/instance_lock.h"
#include "setup/setup_dialog.h"

namespace dusk {

int RunSetupProgram() {
  InstanceLock lock;
  switch (lock.TryAcquire()) {
    case InstanceLock::Status::kAcquired:
      break;
    case InstanceLock::Status::kUnavailable: {
      std::fprintf(stderr, "dusksetup: %s\n", lock.problem().c_str());
      QMessageBox box(QMessageBox::Critical, "Duskrift 設定",
                      QString::fromStdString(lock.problem()));
      box.exec();
      return kSetupRefusedExitCode;
    }
    case InstanceLock::Status::kHeldByOther: {
      QMessageBox box(QMessageBox::Critical, "システム情報",
                      "Duskrift設定またはゲーム本体が起動してます。\n"
                      "両方起動することは出来ませんので先に閉じてください。");
      box.exec();
      return kSetupRefusedExitCode;
    }
  }
  SetupDialog dialog;
  dialog.exec();
  return 0;
}

}  // namespace dusk
