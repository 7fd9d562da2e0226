#pragma once
// The two languages the game's own texts exist in. The Qt tools may carry more (one catalog
// per language); the game's menus, boxes and printed messages are Japanese or English.

#include <string_view>

namespace dusk {

enum class UiLanguage { kJapanese, kEnglish };

// The stored `menuLanguage` of "common.dat": 0 Japanese, anything else English.
constexpr UiLanguage UiLanguageOfMenu(int menuLanguage) {
  return menuLanguage == 0 ? UiLanguage::kJapanese : UiLanguage::kEnglish;
}

constexpr int MenuLanguageOf(UiLanguage language) {
  return language == UiLanguage::kJapanese ? 0 : 1;
}

// One message in both languages; picks the one to show.
struct TwoLanguageText {
  std::string_view japanese;
  std::string_view english;
  constexpr std::string_view In(UiLanguage language) const {
    return language == UiLanguage::kJapanese ? japanese : english;
  }
};

}  // namespace dusk
