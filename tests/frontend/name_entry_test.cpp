// Writing a ranking name by shooting the grid: shots fly from the ship, letters fly into
// the name, a shot at a written letter cuts the name back, the end key finishes.

#include <gtest/gtest.h>

#include <string>

#include "game/frontend/name_entry.h"
#include "game/play/fast_math.h"

namespace dusk {
namespace {

class NameWriting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildFastMathTables(); }

  // Clicks the centre of cell `index` (or the end key) for one frame, then lets everything
  // in flight arrive.
  void ShootCell(int index) {
    float x = 0, y = 0;
    NameCellCorner(index, x, y);
    Click(x + 16, y + 16);
  }
  void ShootSlot(int slot) { Click(kNameSlotX + 32.0f * slot + 16, kNameSlotY + 16); }
  void Click(float x, float y) {
    sounds = StepNameWriting(entry, x, y, true);
    Settle();
  }
  // Releases the button and lets everything in flight arrive.
  void Settle() {
    for (int frame = 0; frame < 600 && (frame == 0 || entry.shotCount || entry.flyingCount);
         ++frame) {
      const NameSounds step = StepNameWriting(entry, 0, 0, false);
      ended = ended || step.ended;
    }
    ASSERT_EQ(entry.shotCount, 0);
    ASSERT_EQ(entry.flyingCount, 0);
  }
  void Type(const std::string& letters) {
    for (char c : letters) ShootCell(static_cast<int>(kNameCharacters.find(c)));
  }
  std::string Name() const { return std::string(entry.name.begin(), entry.name.end()); }

  NameEntry entry;
  NameSounds sounds;
  bool ended = false;
};

TEST_F(NameWriting, FullNameThenTheEndKey) {
  Type("ab9z!?");
  EXPECT_EQ(Name(), "ab9z!?");
  EXPECT_EQ(entry.letters, 6);
  // A seventh letter is not even fired.
  Type("q");
  EXPECT_FALSE(sounds.shotFired);
  EXPECT_EQ(Name(), "ab9z!?");
  ShootCell(kNameEndKey);
  EXPECT_TRUE(sounds.shotFired);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(entry.ended);
  EXPECT_EQ(Name(), "ab9z!?");
}

TEST_F(NameWriting, ShootingAWrittenLetterCutsTheNameBackToTheLettersBeforeIt) {
  Type("abcd");
  ShootSlot(1);
  EXPECT_EQ(Name(), "a     ");
  EXPECT_EQ(entry.letters, 1);
  EXPECT_EQ(entry.requested, 1);
  Type("xy");
  EXPECT_EQ(Name(), "axy   ");
  // An empty slot is no target.
  ShootSlot(4);
  EXPECT_EQ(Name(), "axy   ");
  EXPECT_FALSE(sounds.shotFired);
}

TEST_F(NameWriting, EndingWithNoLettersLeavesSixSpaces) {
  ShootCell(kNameEndKey);
  EXPECT_TRUE(entry.ended);
  EXPECT_EQ(Name(), "      ");
}

TEST_F(NameWriting, HoldingTheButtonFiresOnce) {
  float x = 0, y = 0;
  NameCellCorner(3, x, y);
  for (int frame = 0; frame < 120; ++frame) StepNameWriting(entry, x + 16, y + 16, true);
  Settle();
  EXPECT_EQ(Name(), "c     ");
}

TEST_F(NameWriting, LettersFiredBeforeADeletionLandAfterIt) {
  // Two letters in the air, then a deletion of the first written one: the deletion cuts the
  // name, and the letters still flying land behind what is left, never past six.
  Type("abcde");
  float x = 0, y = 0;
  NameCellCorner(static_cast<int>(kNameCharacters.find('f')), x, y);
  StepNameWriting(entry, x + 16, y + 16, true);
  StepNameWriting(entry, 0, 0, false);
  StepNameWriting(entry, kNameSlotX + 16, kNameSlotY + 16, true);
  Settle();
  EXPECT_LE(entry.letters, 6);
  EXPECT_EQ(entry.name[0], 'f');
}

}  // namespace
}  // namespace dusk
