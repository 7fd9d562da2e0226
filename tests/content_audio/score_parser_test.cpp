// The score language: notes, chord degrees, ties, lengths, drum grids and the faults the
// parser must name instead of producing wrong music.

#include <gtest/gtest.h>

#include <array>

#include "tools/content/audio/music/chord_symbol.h"
#include "tools/content/audio/music/score.h"

namespace dusk {
namespace {

// Both MustParse and the fault cases put these lines before their own text, so each body can use
// the voices without declaring them. The tests then find lead on channel 0, bass on channel 1 and
// the drums on kDrumChannel.
constexpr const char* kHeader =
    "tempo 120\n"
    "instrument lead program=80\n"
    "instrument bass program=33\n"
    "instrument drums kit=0\n";

Score MustParse(const std::string& body) {
  Score score;
  std::string error;
  // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. After a
  // failed parse the test goes on with whatever the score holds.
  EXPECT_TRUE(ParseScore(std::string(kHeader) + body, "test", score, error)) << error;
  return score;
}

// The keys sounding on `channel` in order, with their ticks and lengths (velocity ignored).
std::vector<std::array<int64_t, 3>> Notes(const std::vector<ScoreNote>& notes, int channel) {
  // Keeps the order of the list without sorting, so the comparisons also check the order in which
  // the parser emits notes.
  std::vector<std::array<int64_t, 3>> out;
  for (const ScoreNote& n : notes)
    if (n.channel == channel) out.push_back({n.tick, n.length, n.key});
  return out;
}

TEST(ScoreParser, NotesLengthsTiesAndRests) {
  const Score score = MustParse(
      "section a bars=1\n"
      "  lead C4:4 E4+G4:2 - r:4 A4:4/3 B4 C5\n"
      "loop a\n");
  EXPECT_EQ(score.bodyTicks, 4 * kTicksPerBeat);
  using N = std::array<int64_t, 3>;
  // A bar is 96 ticks and a length counts sixteenths of 6 ticks. The chord's 2 (12 ticks) is held
  // by "-" for 12 more, giving 24. The rest fills 48 to 72, and 4/3 gives 24 / 3 = 8 ticks, which
  // B4 and C5 inherit.
  EXPECT_EQ(Notes(score.body, 0), (std::vector<N>{{0, 24, 60}, {24, 24, 64}, {24, 24, 67},
                                                  {72, 8, 69}, {80, 8, 71}, {88, 8, 72}}));
}

TEST(ScoreParser, ChordDegreesFollowTheChords) {
  const Score score = MustParse(
      "section a bars=2\n"
      "  chords Am | C/E G\n"
      "  bass @2 *:8 1:4 5 | *:8 1\n"
      "loop a\n");
  using N = std::array<int64_t, 3>;
  // A2 = 45; bar 2: C/E has E2 = 40 as its bass, G chord root G2 = 43.
  EXPECT_EQ(Notes(score.body, 1), (std::vector<N>{{0, 48, 45}, {48, 24, 45}, {72, 24, 52},
                                                  {96, 48, 40}, {144, 48, 43}}));
}

TEST(ScoreParser, ShortLinesRepeatAndDrumGridsDivideTheBar) {
  const Score score = MustParse(
      "section a bars=2\n"
      "  kick x.x.\n"
      "  hat  xxxxxxxxxxxx\n"
      "loop a\n");
  int kicks = 0, hats = 0;
  for (const ScoreNote& n : score.body) {
    EXPECT_EQ(n.channel, kDrumChannel);
    if (n.key == 36) {
      ++kicks;
      // Four steps divide the bar into 24 ticks each, and the hits on steps one and three fall 48
      // apart. The one-bar pattern repeats in bar 2, hence four kicks.
      EXPECT_EQ(n.tick % 48, 0);
    }
    if (n.key == 42) {
      ++hats;
      EXPECT_EQ(n.tick % 8, 0);  // twelve steps: eighth triplets
    }
  }
  EXPECT_EQ(kicks, 4);
  EXPECT_EQ(hats, 24);
}

TEST(ScoreParser, RangedLinesReplaceThePlainLineInTheirBars) {
  const Score score = MustParse(
      "section a bars=4\n"
      "  snare ....x.......x...\n"
      "  snare@4 xxxxxxxxxxxxxxxx\n"
      "  lead@2-3 C4:16\n"
      "loop a\n");
  int snares = 0;
  std::vector<int64_t> lead;
  for (const ScoreNote& n : score.body) {
    if (n.channel == kDrumChannel) ++snares;
    else lead.push_back(n.tick);
  }
  // Bars 1 to 3 keep the plain line's two hits; bar 4 has only the sixteen of its ranged line, not
  // both added together.
  EXPECT_EQ(snares, 3 * 2 + 16);
  EXPECT_EQ(lead, (std::vector<int64_t>{96, 192}));
}

TEST(ScoreParser, IntroAndLoopAreSeparate) {
  const Score score = MustParse(
      "section a bars=1\n  lead C4:16\n"
      "section b bars=2\n  lead D4:16\n"
      "intro a\nloop b a\n");
  EXPECT_EQ(score.introTicks, 96);
  EXPECT_EQ(score.bodyTicks, 288);
  ASSERT_EQ(score.body.size(), 3u);
  // Body ticks count from the start of the loop, not of the intro: b fills 0 to 192, then a's C4
  // follows.
  EXPECT_EQ(score.body[2].tick, 192);
  EXPECT_EQ(score.body[2].key, 60);
}

struct BadScore {
  const char* name;
  const char* body;
  // Matched as a substring, so the rest of the wording may change freely.
  const char* message;  // part of the expected error
};

class ScoreParserFaults : public ::testing::TestWithParam<BadScore> {};

TEST_P(ScoreParserFaults, AreReportedWithTheirLine) {
  Score score;
  std::string error;
  EXPECT_FALSE(ParseScore(std::string(kHeader) + GetParam().body, "song.txt", score, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
  // A search limited to position 0 succeeds only if the error begins with the name passed to
  // ParseScore.
  EXPECT_EQ(error.rfind("song.txt:", 0), 0u) << error;
}

// ShortBar's two notes last 24 ticks each, since D4 inherits the 4, so 48 of 96 are filled. Five
// drum steps cannot split 96 ticks evenly, and a length of 1/4 would be 6 / 4 = 1.5 ticks.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreParserFaults,
    ::testing::Values(
        BadScore{"ShortBar", "section a bars=1\n lead C4:4 D4\nloop a\n", "lasts 48 ticks"},
        BadScore{"UnknownVoice", "section a bars=1\n horn C4:16\nloop a\n", "no instrument"},
        BadScore{"DegreeWithoutChord", "section a bars=1\n bass 1:16\nloop a\n", "no chord"},
        BadScore{"BadChord", "section a bars=1\n chords Hm\nloop a\n", "bad chord"},
        BadScore{"UnevenDrumGrid", "section a bars=1\n kick x.x.x\nloop a\n", "does not divide"},
        BadScore{"HoldWithNothing", "section a bars=1\n lead -:16\nloop a\n", "no note to hold"},
        BadScore{"MissingSection", "loop a\n", "no section a"},
        BadScore{"NoLoop", "section a bars=1\n lead C4:16\n", "no loop"},
        BadScore{"RangePastTheSection", "section a bars=2\n kick@2-3 x...\nloop a\n", "bad bar range"},
        BadScore{"BadLength", "section a bars=1\n lead C4:1/4 r:15\nloop a\n", "bad length"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChordSymbol, QualitiesAndSlashBass) {
  Chord c;
  ASSERT_TRUE(ParseChord("F#m7/E", c));
  EXPECT_EQ(c.root, 6);
  EXPECT_EQ(c.bass, 4);
  EXPECT_EQ(c.intervals, (std::vector<int>{0, 3, 7, 10}));
  EXPECT_EQ(ChordDegreeInterval(c, 7), 10);
  ASSERT_TRUE(ParseChord("Bbsus4", c));
  EXPECT_EQ(c.root, 10);
  // The suspended fourth, 5 semitones up, answers for the missing third.
  EXPECT_EQ(ChordDegreeInterval(c, 3), 5);
  EXPECT_EQ(ChordDegreeInterval(c, 7), 12) << "a triad's seventh degree falls back to the octave";
  EXPECT_FALSE(ParseChord("Cxyz", c));
  EXPECT_FALSE(ParseChord("C/Q", c));
}

}  // namespace
}  // namespace dusk
