// battlefield_count through the real program, with fields piped in.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/cp866.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace samples_test {
namespace {

using Folder = kit_test::ScratchDir;
using ProgramRun = kit_test::Ran;

const std::string kAsk = "Введите поле боя\n";
// Expected once for each deck that has a diagonal neighbour: three decks in two touching pairs
// give three lines.
const std::string kDiagonal = "Введины не верные параметры\n";
const std::string kTooLong = "Корабль длиннее пяти палуб\n";

// A field as typed: ten lines of ten numbers, 1 on the given squares
// (row, column), 0 elsewhere.
std::string field(const std::vector<std::pair<int, int>>& decks, const char* deck = "1") {
  // Squares outside 1 to 10 match no cell and are dropped, and a square listed twice is still one
  // deck. With no decks the text is ten lines of zeros.
  std::string text;
  for (int row = 1; row <= 10; ++row) {
    for (int column = 1; column <= 10; ++column) {
      bool is_deck = false;
      for (const auto& [r, c] : decks) is_deck = is_deck || (r == row && c == column);
      text += std::string(column > 1 ? " " : "") + (is_deck ? deck : "0");
    }
    text += "\n";
  }
  return text;
}

// Builds the whole report, from one deck up to five. Label and number stand together with no
// blank, so report(2, 0, 2, 1, 0) starts with "Количество однопалобных2"; the labels must match
// the program letter for letter.
std::string report(int one, int two, int three, int four, int five) {
  return "Количество однопалобных" + std::to_string(one) + "\nКоличество двухпалобных" +
         std::to_string(two) + "\nКоличество трёхпалобных" + std::to_string(three) +
         "\nКоличество четырёхпалобных" + std::to_string(four) + "\nКоличество пятипалобных" +
         std::to_string(five) + "\n";
}

// In the first field row 1 holds a ship of four, rows 3 and 5 hold one of three each, and (8, 10)
// and (10, 10) are single decks because (9, 10) is water: report(2, 0, 2, 1, 0).
TEST(BattlefieldCountRun, CountsTheShips) {
  struct Case {
    const char* what;
    std::string typed;
    std::string shown;  // after the prompt
  } const cases[] = {
      {"the fleet of the example",
       field({{1, 1},
              {1, 2},
              {1, 3},
              {1, 4},
              {3, 1},
              {3, 2},
              {3, 3},
              {5, 1},
              {5, 2},
              {5, 3},
              {10, 10},
              {8, 10}}),
       report(2, 0, 2, 1, 0)},
      {"two decks with water between", field({{4, 4}, {4, 6}}), report(2, 0, 0, 0, 0)},
      {"diagonal touch on the edge is not tested", field({{1, 2}, {2, 1}}), report(2, 0, 0, 0, 0)},
      {"vertical ships", field({{2, 9}, {3, 9}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}),
       report(0, 1, 0, 0, 1)},
      {"an empty field", field({}), report(0, 0, 0, 0, 0)},
      {"2 is water", field({{5, 5}, {5, 6}}, "2"), report(0, 0, 0, 0, 0)},
      {"five decks fit", field({{10, 6}, {10, 7}, {10, 8}, {10, 9}, {10, 10}}),
       report(0, 0, 0, 0, 1)},
  };
  for (const Case& c : cases) {
    Folder folder;
    const ProgramRun run = kit_test::RunKitProgram("battlefield_count", folder.path(), c.typed);
    EXPECT_EQ(run.exit_code, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, kAsk + c.shown) << c.what;
  }
}

// A rejected field is followed by the prompt again; the next field counts.
TEST(BattlefieldCountRun, RejectsAFieldAndAsksAgain) {
  // The corner bend has four decks along row 1 and four down column 1 that share (1, 1), so 4 + 4
  // - 1 = 7. Its decks (1, 2) and (2, 1) touch diagonally, but on the edge, where that is not
  // reported, so kTooLong is the one message.
  struct Case {
    const char* what;
    std::string rejected;
    std::string messages;
  } const cases[] = {
      {"decks at (2, 2) and (3, 3)", field({{2, 2}, {3, 3}}), kDiagonal + kDiagonal},
      {"a deck touching two others", field({{4, 4}, {3, 5}, {5, 5}}),
       kDiagonal + kDiagonal + kDiagonal},
      {"a six-deck run", field({{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}}), kTooLong},
      {"ten decks down",
       field({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4}}),
       kTooLong},
      {"a bend in the corner that counts as seven decks",
       field({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {3, 1}, {4, 1}}), kTooLong},
  };
  for (const Case& c : cases) {
    Folder folder;
    // The second field has to be valid, or the program would ask a third time. Its single deck
    // also shows that no count is carried over from the rejected field.
    const ProgramRun run =
        kit_test::RunKitProgram("battlefield_count", folder.path(), c.rejected + field({{6, 6}}));
    EXPECT_EQ(run.exit_code, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, kAsk + c.messages + kAsk + report(1, 0, 0, 0, 0)) << c.what;
  }
}

// Numbers run on across line ends; what follows the tenth number of a row
// on its line does not count.
TEST(BattlefieldCountRun, ReadsNumbersAcrossLines) {
  // The first row is spread over two lines: a 1 and four zeros, then five zeros. Were the text
  // after the tenth number read, "this" would be a number error and the exit code not 0.
  std::string typed = "1 0 0 0 0\n0 0 0 0 0 this rest is skipped 1 1 1\n";
  for (int row = 2; row <= 10; ++row) typed += "0 0 0 0 0 0 0 0 0 0\n";
  Folder folder;
  const ProgramRun run = kit_test::RunKitProgram("battlefield_count", folder.path(), typed);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, kAsk + report(1, 0, 0, 0, 0));
}

// A word or a fraction in place of a whole number ends with 106, a number too large with 201.
TEST(BattlefieldCountRun, NumberErrors) {
  struct Case {
    std::string typed;
    int exit_code;
  } const cases[] = {{"0 0 x\n", 106}, {"1 0 0 0 0 0 0 0 0 0\n1.5\n", 106}, {"0 99999\n", 201}};
  for (const Case& c : cases) {
    Folder folder;
    const ProgramRun run = kit_test::RunKitProgram("battlefield_count", folder.path(), c.typed);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.typed;
    // The single prompt shows that a number error ends the program, whereas a rejected field makes
    // it ask again.
    EXPECT_EQ(run.out, kAsk) << c.typed;
    EXPECT_NE(run.err.find("Runtime error"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace samples_test
