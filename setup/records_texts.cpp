/*
 * Turns numbers and names from the records block into display text. One clamped limit decides both
 * how many difficulties are listed and the last stage-time column, so the two agree.
 */
#include "setup/records_texts.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>

namespace dusk {
namespace {

// Translated where they are shown (the basic page).
constexpr std::array<const char*, 5> kDifficultyEntries = {
    QT_TRANSLATE_NOOP("dusk::BasicPage", "やさしい(EASY)"),
    QT_TRANSLATE_NOOP("dusk::BasicPage", "普通(NORMAL)"),
    QT_TRANSLATE_NOOP("dusk::BasicPage", "難しい(HARD)"),
    QT_TRANSLATE_NOOP("dusk::BasicPage", "悪夢(NIGHTMARE)"),
    QT_TRANSLATE_NOOP("dusk::BasicPage", "地獄(INFERNO)")};
constexpr std::array<const char*, 5> kPlayModeWords = {"EASY", "NORMAL", "HARD", "NIGHTMARE",
                                                       "INFERNO"};

char ShownNameChar(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  // The cast matters where char is signed: a byte such as 0x83 would be negative there, compare
  // below 0x20 and be blanked instead of passing through.
  if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return ' ';
  return c;
}

}  // namespace

int LastTimeColumnDifficulty(int difficultiesOpen) { return std::clamp(difficultiesOpen, 2, 4); }

std::vector<std::string> DifficultyEntries(int difficultiesOpen) {
  int last = LastTimeColumnDifficulty(difficultiesOpen);
  // The end is exclusive, hence the + 1: difficultiesOpen 3 gives last 3 and copies elements 0 to
  // 3, EASY to NIGHTMARE.
  return {kDifficultyEntries.begin(), kDifficultyEntries.begin() + last + 1};
}

std::string PlayModeWord(int difficulty) {
  if (difficulty < 0 || difficulty >= static_cast<int>(kPlayModeWords.size())) return "?";
  return kPlayModeWords[difficulty];
}

std::string RankingText(const RecordsFile& records) {
  std::string text = "Rank  Score       Name    Playmode\n";
  for (int i = 0; i < kRankingEntryCount; ++i) {
    const auto& name = records.rankingNames[i];
    char line[96];
    // The name is printed byte by byte, so it needs no terminator, and a zero byte becomes a space
    // instead of ending the text early.
    std::snprintf(line, sizeof line, "%3d   %10d  %c%c%c%c%c%c  %s\n", i + 1,
                  records.ranking[i].score, ShownNameChar(name[0]), ShownNameChar(name[1]),
                  ShownNameChar(name[2]), ShownNameChar(name[3]), ShownNameChar(name[4]),
                  ShownNameChar(name[5]), PlayModeWord(records.ranking[i].difficulty).c_str());
    text += line;
  }
  return text;
}

}  // namespace dusk
