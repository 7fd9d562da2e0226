// duskrift in the browser: the game in the page's working folder, on the web backend; or, with
// ?timedemo=FILE.rpf in the page's address, a replay played as fast as the browser draws it,
// its JSON line printed to the console and put in the page's title. With &frames=N only its
// first N frames are played and the last of them stays on the canvas. ?lang=ja|en chooses the
// menu language.

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/shell/startup.h"
#include "game/shell/timedemo.h"
#include "platform/ui_language.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_platform.h"
#include "shared/archive/archive_reader.h"

namespace {

// The page's file system: data/ and bgm/ come preloaded with the page; save/ (common.dat) and
// replay/ live in the browser's IndexedDB and outlast the page.
constexpr char kWorkingFolder[] = "/duskrift";
constexpr char kStoredFolders[] = "/duskrift/save:/duskrift/replay";
constexpr char kRecordsPath[] = "save/common.dat";

// The timedemo's replay: a file of the working folder (or its replay/), else a demo of the
// archive, extracted by `archive`.
std::string TimedemoPath(const std::string& name, dusk::ArchiveReader& archive) {
  std::error_code error;
  for (const std::string& candidate : {name, "replay/" + name})
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  const std::string extracted = archive.ExtractFile(name);
  return archive.found() ? extracted : name;
}

int RunPageTimedemo(dusk::WebPlatform& platform, const std::string& name, int frameLimit) {
  dusk::ArchiveReader archive;
  const std::string path = TimedemoPath(name, archive);
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  if (!out) return 1;
  const int status = dusk::RunTimedemo(platform.services(), path, kRecordsPath, out, frameLimit);
  std::fclose(out);
  std::string line(text ? text : "", size);
  std::free(text);
  while (!line.empty() && line.back() == '\n') line.pop_back();
  if (status != 0 || line.empty()) line = "{\"timedemo\":false,\"replay\":\"" + name + "\"}";
  dusk::page::Report(line);
  dusk::page::SetTitle(line);
  return status;
}

// ?lang=ja or ?lang=en, in any case; nothing for another value or none.
std::optional<dusk::UiLanguage> LanguageOfQuery(std::string code) {
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (code != "ja" && code != "en") return std::nullopt;
  return dusk::UiLanguageOfCode(code);
}

}  // namespace

int main() {
  std::error_code error;
  std::filesystem::create_directories(kWorkingFolder, error);
  if (::chdir(kWorkingFolder) != 0) {
    std::fprintf(stderr, "duskrift: cannot enter %s\n", kWorkingFolder);
    return 1;
  }
  dusk::page::StartStorage(kStoredFolders);
  while (!dusk::page::StorageReady()) dusk::page::Yield(10);

  dusk::WebPlatform platform(kWorkingFolder);
  const std::string timedemo = dusk::page::QueryValue("timedemo");
  if (!timedemo.empty()) {
    const int frameLimit = std::atoi(dusk::page::QueryValue("frames").c_str());
    if (frameLimit > 0) dusk::page::KeepLastPicture();
    return RunPageTimedemo(platform, timedemo, frameLimit > 0 ? frameLimit : 0);
  }

  dusk::GameRunOptions options;
  options.recordsPath = kRecordsPath;
  // The browser's language stands for the desktop's locale: a first start (no common.dat
  // stored yet) has English menus unless the browser prefers Japanese.
  options.systemLanguage =
      dusk::UiLanguageOfCode(dusk::BrowserLanguageCode(dusk::page::BrowserLanguages()));
  // ?lang=ja or ?lang=en chooses the menu language as the desktop's --lang does (a page that
  // links the game in one language); any other value is left to the browser and the records.
  if (const auto chosen = LanguageOfQuery(dusk::page::QueryValue("lang")))
    options.chosenLanguage = chosen;
  const int status = dusk::RunGame(platform.services(), options);
  dusk::page::Report("duskrift: the game has ended (" + std::to_string(status) + ")");
  return status;
}
