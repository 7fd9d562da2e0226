// make_icons: writes the program icons as PNG files for the desktop's icon theme,
// <out>/<size>x<size>/apps/<program>.png.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "platform/qt/app_icon.h"

int main(int argc, char** argv) {
  // Exit codes: 2 for a wrong argument count, 1 when a folder or picture can't be written, 0 once
  // all icons are saved.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons OUTPUT_FOLDER\n");
    return 2;
  }
  const struct {
    const char* program;
    dusk::IconBadge badge;
  } icons[] = {{"duskrift", dusk::IconBadge::kNone},
               {"duskmap", dusk::IconBadge::kEditor},
               {"dusksetup", dusk::IconBadge::kSetup}};
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    // %2 fills both places, so "out" and 16 give "out/16x16/apps".
    const QString folder = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    // mkpath creates missing parents and accepts a folder that already exists, so repeated runs
    // work.
    if (!QDir().mkpath(folder)) return 1;
    for (const auto& icon : icons) {
      const QString file = folder + "/" + icon.program + ".png";
      if (!dusk::AppIconImage(size, icon.badge).save(file, "PNG")) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
        return 1;
      }
    }
  }
  return 0;
}
