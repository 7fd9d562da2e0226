#include <cstdio>

#include "game/render/textures.h"
#include "shared/archive/archive_reader.h"
#include "shared/archive/temp_folder.h"

namespace dusk {
namespace {

// Why a picture was not found: no temporary folder to unpack into (an unwritable TMPDIR), or
// no such entry anywhere.
TwoLanguageText NotFoundReason() {
  if (MakePrivateTempFolder().empty())
    return {"展開先の一時フォルダを作れません（TMPDIRを確認してください）",
            "no temporary folder can be made to unpack it into (check TMPDIR)"};
  return {"データアーカイブにもdata/のファイルにもないか、アーカイブの項目が壊れています",
          "it is neither in the data archive nor a loose file in data/, or its archive entry "
          "is damaged"};
}

constexpr TwoLanguageText kNotReadable{"ゲームが読めるBMP画像ではありません",
                                       "it is not a BMP picture the game can read"};

std::string PictureProblem(const std::string& fileName, const TwoLanguageText& reason,
                           UiLanguage language) {
  if (language == UiLanguage::kJapanese)
    return "画像\"" + fileName + "\"を読み込めません: " + std::string(reason.japanese) + "。";
  return "The picture \"" + fileName + "\" cannot be loaded: " + std::string(reason.english) +
         ".";
}

}  // namespace

bool ReadTextureFile(const std::string& fileName, Image& out, std::string* problem,
                     UiLanguage language) {
  // One reader per load: each thread that loads pictures has its own.
  // A user map kept outside the data folder has its preview picture beside it.
  if (!fileName.empty() && fileName.front() == '/') return LoadBmpImage(fileName, out);
  ArchiveReader reader;
  const std::string path = reader.ExtractFile(fileName);
  const bool found = reader.found();
  if (!found || !LoadBmpImage(path, out)) {
    const std::string text =
        PictureProblem(fileName, found ? kNotReadable : NotFoundReason(), language);
    std::fputs("D3DXCreateTextureFromFileEx() Error\n", stderr);
    std::fprintf(stderr, "duskrift: %s\n", text.c_str());
    if (problem) *problem = text;
    return false;
  }
  reader.Cleanup();
  return true;
}

}  // namespace dusk
