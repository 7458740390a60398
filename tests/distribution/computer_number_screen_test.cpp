// The computer-number screen: entries typed beside the problems, the
// cursor's moves, and what is sent when the screen ends.

#include <gtest/gtest.h>

#include <vector>

#include "console/screens.h"
#include "distribution/classroom_fixture.h"
#include "gfx/graph.h"
#include "text/keyboard.h"
#include "toolkit/design_space.h"
#include "toolkit/edition.h"
#include "toolkit/state.h"

namespace {

using tiva::state;
namespace key = crt::key;

class ComputerNumberScreen : public kit_test::Classroom {
 protected:
  void run() {
    state.NumProc = 15;
    tiva::m15_tiv();
  }
  std::string entry(int k) const { return std::string(state.Number_PC[k].view()); }
};
INSTANTIATE_TEST_SUITE_P(Adapters, ComputerNumberScreen,
                         ::testing::ValuesIn(kit_test::kEveryAdapter));

TEST_P(ComputerNumberScreen, EnterSendsEveryComputerItsProblems) {
  state.z0[9] = 1;  // marks of the problem menu are dropped
  state.Number_PC[9] = "04";
  type("0305");
  press(key::kDown, 2);
  type("03");
  type("\r");
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_EQ(entry(1), "03");
  EXPECT_EQ(entry(2), "05");
  EXPECT_EQ(entry(5), "03");
  EXPECT_EQ(entry(9), "  ");
  EXPECT_EQ(problems("PC03"), (std::vector<int>{1, 5}));
  EXPECT_EQ(problems("PC05"), std::vector<int>{2});
  EXPECT_FALSE(sent("PC04"));
  EXPECT_EQ(state.NameOfArrow[24], "P24");
}

TEST_P(ComputerNumberScreen, EscSendsNothingAndKeepsTheEntries) {
  type("03\x1b");
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_EQ(entry(1), "03");
  EXPECT_FALSE(sent("PC03"));
}

TEST_P(ComputerNumberScreen, TypingGoesOnAtTheFirstEntryAfterTheLast) {
  type("11");
  for (int k = 2; k <= 24; ++k) type("  ");
  type("07\r");
  run();
  EXPECT_EQ(entry(1), "07");
  EXPECT_EQ(problems("PC07"), std::vector<int>{1});
  EXPECT_FALSE(sent("PC11"));
}

TEST_P(ComputerNumberScreen, OtherCharactersAreIgnoredAndTwoBlanksClear) {
  type("0a5x");
  for (int k = 2; k <= 24; ++k) type("  ");
  type(" x \r");
  run();
  EXPECT_EQ(entry(1), "  ");
  EXPECT_FALSE(sent("PC05"));
}

TEST_P(ComputerNumberScreen, ArrowsKeepAHalfTypedEntryForTheEntryMovedTo) {
  type("0");
  press(key::kDown);
  type("3\r");
  run();
  EXPECT_EQ(entry(1), "  ");
  EXPECT_EQ(entry(2), "03");
  EXPECT_EQ(problems("PC03"), std::vector<int>{2});
}

// The cursor stays on the twelve entries of its column on every screen:
// the pixel bounds stop it on the 350-line screens, and on the 200-line
// CGA screen, whose rows end lower in pixels, it stops all the same.
TEST_P(ComputerNumberScreen, DownStopsAtTheLastEntryOfTheColumn) {
  press(key::kDown, 13);
  type("07");  // problem 12; the next entry is the top of the second column
  press(key::kDown, 13);
  type("08\r");  // problem 24
  run();
  EXPECT_EQ(entry(12), "07");
  EXPECT_EQ(entry(24), "08");
  EXPECT_EQ(problems("PC07"), std::vector<int>{12});
  EXPECT_EQ(problems("PC08"), std::vector<int>{24});
}

// Up goes back as far as the first entry on every screen, also on the
// 200-line CGA screen, whose first rows lie higher in pixels.
TEST_P(ComputerNumberScreen, UpStopsAtTheFirstEntryOfTheColumn) {
  press(key::kUp);  // refused on the first entry
  press(key::kDown, 2);
  press(key::kUp, 3);
  type("05\r");
  run();
  EXPECT_EQ(entry(1), "05");
  EXPECT_EQ(problems("PC05"), std::vector<int>{1});
}

TEST_P(ComputerNumberScreen, RightAndLeftMoveBetweenTheColumns) {
  press(key::kLeft);  // refused in the first column
  type("01");
  press(key::kRight);
  type("02");
  press(key::kRight);  // refused in the second column
  type("03");
  press(key::kLeft);
  type("04\r");
  run();
  EXPECT_EQ(entry(1), "01");
  EXPECT_EQ(entry(14), "02");
  EXPECT_EQ(entry(15), "03");
  EXPECT_EQ(entry(4), "04");
}

// The cursor is an underline below the entry; Right and Left take it
// along to the other column rather than leaving it behind.
TEST_P(ComputerNumberScreen, RightAndLeftMoveTheCursorAlong) {
  const auto underline = [](int x, int y) {
    int lit = 0;
    for (int i = 0; i <= 8; ++i) lit += graph::GetPixel(x + i, y + 8) != graph::Black ? 1 : 0;
    return lit;
  };
  press(key::kRight);
  type("\x1b");
  run();
  const int first_x = tiva::ScaleX(290) - 1, y = state.CoordInCaseY;
  EXPECT_EQ(state.CoordInCaseX, first_x + 47);
  EXPECT_EQ(underline(first_x, y), 0);
  EXPECT_EQ(underline(first_x + 47, y), 9);
}

// Every entry takes what is typed and shows it whole, white on its black
// box, beside its problem's button: on the 200-line screen too, whose
// buttons stand closer than 22 pixels.
TEST_P(ComputerNumberScreen, EveryEntryIsShownBesideItsButton) {
  for (int k = 1; k <= 24; ++k) type(k <= 12 ? "11" : "77");
  type("\x1b");
  run();
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(entry(k), "11");
    EXPECT_EQ(entry(k + 12), "77");
    const tiva::ButtonRect left = state.Coord[k], right = state.Coord[k + 12];
    ASSERT_EQ(left.Y1, right.Y1);
    // Between the two buttons of the row, the two entries.
    for (const char* text : {"11", "77"})
      EXPECT_TRUE(ShowsWholeText(text, white(), graph::Black, left.X2 + 1, left.Y1, right.X1 - 16,
                                 left.Y2 - 7))
          << text;
  }
}

TEST_P(ComputerNumberScreen, AKeyThatEndsTheScreenSaverIsNotTyped) {
  keys.type(dos::NowMs() + 301'000, '9');
  type("03\r");
  run();
  EXPECT_EQ(entry(1), "03");

  tiva::SelectEdition(tiva::kTivaM);
  keys.type(dos::NowMs() + 301'000, '9');
  type("03\r");
  run();
  EXPECT_EQ(entry(1), "90") << "no screen saver in the mouse edition";
}

TEST_P(ComputerNumberScreen, AMissingProblemNameFileGoesBackToTheTopics) {
  std::filesystem::remove(dir() / "a1.naz");
  run();
  EXPECT_EQ(state.NumProc, 0);
}

}  // namespace
