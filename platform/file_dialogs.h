#pragma once
// The game's modal file dialogs (replay load and save, user map). The real backend shows Qt's
// file dialog; tests supply a stand-in that answers with a path.

#include <string>

namespace dusk {

struct FileDialogRequest {
  bool save = false;          // a save dialog (new names allowed) or an open dialog
  std::string title;          // the window title
  std::string folder;         // absolute folder the dialog starts in
  std::string initialName;    // file name proposed in the name field (may be empty)
  std::string filterName;     // e.g. "リプレイファイル"
  std::string suffix;         // without the dot: "rpf"; added to names typed without it
  std::string language = "ja";  // of the dialog's own texts (buttons, columns): "ja" or "en"
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Shows the dialog modally; the chosen absolute path, or empty when cancelled. An open
  // dialog only answers with a file that exists.
  virtual std::string Run(const FileDialogRequest& request) = 0;
};

}  // namespace dusk
