// The student table: levels and computers typed cell by cell, the cursor's
// way through the two columns, and the group file written back on Enter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screens.h"
#include "core/cp866.h"
#include "distribution/classroom_fixture.h"
#include "gfx/graph.h"
#include "text/keyboard.h"
#include "toolkit/state.h"

namespace {

using namespace rtl::literals;
using tiva::state;
namespace key = crt::key;

std::string Line(std::string_view name, std::string_view rest) {
  std::string line(name);
  line.resize(20, ' ');
  return line + std::string(rest) + "\r\n";
}

const std::string kGroup =
    Line("Антонов"_cp, " 1 00") + Line("Борисов"_cp, " 2 01") + Line("Васильев"_cp, " 4 02");

class StudentTable : public kit_test::Classroom {
 protected:
  void SetUp() override {
    Classroom::SetUp();
    state.Num_of_Group = 1;
    put("a1.dif", kGroup);
    put("a1.sl", "1\r\n2\r\n4\r\n");
  }
  void run() {
    state.NumProc = 19;
    tiva::m19_tiv();
  }
  int level(int row) const { return state.Dif_Scooler[row].Sloj; }
  std::string computer(int row) const { return std::string(state.Dif_Scooler[row].PC_Scooler); }
};
INSTANTIATE_TEST_SUITE_P(Adapters, StudentTable, ::testing::ValuesIn(kit_test::kEveryAdapter));

TEST_P(StudentTable, ALevelIsOneCharacterAndTheCursorMovesDown) {
  type("3 ;\x1b");
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_EQ(level(1), 3);
  EXPECT_EQ(level(2), 0) << "a blank is level 0";
  EXPECT_EQ(level(3), 0) << "a semicolon is level 0";
  EXPECT_EQ(get("a1.dif"), kGroup) << "Esc writes nothing";
  EXPECT_FALSE(sent("PC00"));
}

TEST_P(StudentTable, FullColumnsGoOnAtTheTopOfTheOther) {
  type("123");  // the levels; the cursor goes to the first computer
  type(
      "07"
      "  ");   // computer 7, and three blanks for no computer
  type("05");  // the last computer; back to the first level
  type("4\r");
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_EQ(get("a1.dif"), Line("Антонов"_cp, " 4 07") + Line("Борисов"_cp, " 2   ") +
                               Line("Васильев"_cp, " 3 05"));
}

TEST_P(StudentTable, LeftInTheLevelsAndRightInTheComputersStay) {
  press(key::kLeft);
  type("5");
  press(key::kRight);
  press(key::kRight);
  type("09\x1b");
  run();
  EXPECT_EQ(level(1), 5);
  EXPECT_EQ(level(2), 2);
  EXPECT_EQ(computer(2), " 09");
}

// A half-typed computer number is dropped when the cursor changes column:
// kept, the level column would take no character again.
TEST_P(StudentTable, AHalfTypedComputerIsDroppedOnAChangeOfColumn) {
  type("123");  // the levels; the cursor goes to the first computer
  type("0");
  press(key::kLeft);
  type("34\x1b");
  run();
  EXPECT_EQ(level(1), 3);
  EXPECT_EQ(level(2), 4);
  EXPECT_EQ(computer(1), " 00");
}

TEST_P(StudentTable, DownStopsAtTheLastRow) {
  press(key::kDown, 5);
  type("5");  // the last row's level; the cursor goes to the first computer
  type("08\x1b");
  run();
  EXPECT_EQ(level(3), 5);
  EXPECT_EQ(computer(1), " 08");
}

// Up goes back as far as the first row, on the CGA screen too, where the
// rows lie higher in pixels.
TEST_P(StudentTable, UpStopsAtTheFirstRow) {
  press(key::kUp);  // refused on the first row
  press(key::kDown, 2);
  press(key::kUp, 3);
  type("5\x1b");
  run();
  EXPECT_EQ(level(1), 5);
  EXPECT_EQ(level(2), 2);
}

TEST_P(StudentTable, AnEmptyGroupGivesAnEmptyTableAndAnEmptyFile) {
  put("a1.dif", "");
  type(std::string(25, '1'));  // more characters than the table has rows to hold
  press(key::kDown);
  type(" \r");
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_EQ(get("a1.dif"), "");
  for (int n = 0; n < 12; ++n) EXPECT_FALSE(sent(PC(n)));
}

// The cursor of an empty table stays where it is, and the arrows, which
// take it off and put it back, leave no underline on the panel: the screen
// ends as it does when the table is left at once. (The first run leaves
// the work area's fill as the console keeps it.)
TEST_P(StudentTable, TypingIntoAnEmptyTableDrawsNothing) {
  put("a1.dif", "");
  for (int left = 0; left < 2; ++left) {
    type("\x1b");
    run();
  }
  const auto left_at_once = Snapshot();
  type(std::string(25, '1'));
  press(key::kDown);
  press(key::kRight);
  press(key::kLeft);
  press(key::kUp);
  press(key::kRight);
  press(key::kLeft);  // back to the column the table starts in
  type(" \x1b");
  run();
  EXPECT_TRUE(Snapshot() == left_at_once);
}

// A group of 20, more than the panel holds: the row of the cursor is shown
// whole, its name and level on the panel and the cursor under the level,
// however far down it goes, and the rows keep their cells.
TEST_P(StudentTable, TheRowOfTheCursorIsAlwaysShown) {
  std::string group;
  const auto name = [](int row) { return std::string("Ученик "_cp) + std::to_string(row); };
  for (int row = 1; row <= 20; ++row)
    group += Line(name(row), " " + std::to_string(row % 10) + " 00");
  put("a1.dif", group);
  const int name_letters = two_colour() ? white() : graph::Yellow;
  const int face = two_colour() ? graph::Black : graph::LightBlue;
  for (const int row : {1, 16, 17, 20}) {
    SCOPED_TRACE(row);
    press(key::kDown, row - 1);
    type("\x1b");
    run();
    const int X = state.CoordInCaseX, Y = state.CoordInCaseY;
    EXPECT_TRUE(ShowsWholeText(name(row), name_letters, face, 0, Y - 2, X - 16, Y + 2));
    EXPECT_TRUE(ShowsWholeText(std::to_string(row % 10), white(), graph::Black, X - 2, Y - 2, X + 2,
                               Y + 2));
    for (int x = X; x <= X + 8; ++x) EXPECT_EQ(graph::GetPixel(x, Y + 8), white()) << x;
  }
  press(key::kDown, 19);
  type("3");  // the last level; the cursor goes on at the first computer
  press(key::kDown, 19);
  type("05\r");
  run();
  EXPECT_EQ(get("a1.dif").substr(27 * 19), Line(name(20), " 3 05"));
  EXPECT_EQ(level(19), 9);
}

// A computer written with blanks around its digits, or one that is no
// number, shows in its cell where a typed number stands, and nothing of
// it stays on the panel when the rows scroll away and back.
TEST_P(StudentTable, AComputerWithBlanksAroundItsDigitsKeepsToItsCell) {
  std::string group = Line("Антонов"_cp, " 1   05 ");
  for (int row = 2; row <= 20; ++row) group += Line("Ученик"_cp, " 2 не номер"_cp);
  put("a1.dif", group);
  // The first run leaves the work area's fill as the console keeps it.
  for (int left = 0; left < 2; ++left) {
    type("\x1b");
    run();
  }
  const auto drawn = Snapshot();
  const int X = state.CoordInCaseX, Y = state.CoordInCaseY;
  EXPECT_TRUE(ShowsWholeText("05", white(), graph::Black, X + 49, Y - 2, X + 49, Y + 2));
  press(key::kDown, 19);
  press(key::kUp, 19);
  type("\x1b");
  run();
  EXPECT_TRUE(Snapshot() == drawn);
  EXPECT_EQ(get("a1.dif"), group) << "the file keeps the text as it was";
}

TEST_P(StudentTable, EnterWritesTheGroupFileThenSends) {
  type("1\r");
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_EQ(get("a1.dif").substr(0, 27), Line("Антонов"_cp, " 1 00"));
  EXPECT_EQ(problems("PC00"), std::vector<int>{1});
  EXPECT_EQ(problems("PC01"), std::vector<int>{2});
  EXPECT_EQ(problems("PC02"), std::vector<int>{3});
}

TEST_P(StudentTable, TheEditsAreWrittenEvenWithoutADifficultyFile) {
  std::filesystem::remove(dir() / "a1.sl");
  type("5\r");
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_EQ(get("a1.dif").substr(0, 27), Line("Антонов"_cp, " 5 00"));
  EXPECT_FALSE(sent("PC00"));
}

TEST_P(StudentTable, AGroupFileThatCannotBeWrittenSendsNothing) {
  namespace fs = std::filesystem;
  fs::permissions(dir() / "a1.dif", fs::perms::owner_write | fs::perms::group_write,
                  fs::perm_options::remove);  // read-only
  type("5\r");
  run();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_EQ(get("a1.dif"), kGroup);
  EXPECT_FALSE(sent("PC00"));
}

TEST_P(StudentTable, AGroupFileItCannotShowGoesBackToTheExecutor) {
  const std::string too_many = [] {
    std::string lines;
    for (int i = 1; i <= 21; ++i)
      lines += Line(std::string("Ученик "_cp) + std::to_string(i), " 1 00");
    return lines;
  }();
  const std::string cases[] = {"", Line("Антонов"_cp, " x 00"), too_many};
  for (const std::string& group : cases) {
    if (group.empty())
      std::filesystem::remove(dir() / "a1.dif");
    else
      put("a1.dif", group);
    run();
    EXPECT_EQ(state.NumProc, 13);
    if (!group.empty()) {
      EXPECT_EQ(get("a1.dif"), group);
    }
  }
}

}  // namespace
