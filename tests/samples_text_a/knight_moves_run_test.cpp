// knight_moves through the real program, with the squares piped in.

#include <gtest/gtest.h>

#include <string>

#include "core/cp866.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace samples_test {
namespace {

using Folder = kit_test::ScratchDir;
using ProgramRun = kit_test::Ran;

const std::string kAsk = "введите начальные координаты коня\nвведите конечные координаты коня\n";

TEST(KnightMovesRun, Answers) {
  struct Case {
    const char* typed;
    std::string shown;  // after the prompts and the empty line before the result
  } const cases[] = {
      {"a1\nb3\n", "один ход"},
      {"a1\na1\n", "нет ходов"},
      {"a1\nc5\n", "\nчисло ходов-2\n b3; c5;"},
      {"e2\ne4\n", "\nчисло ходов-2\n g3; e4;"},
      {"a1\nh8\n", "\nчисло ходов-6\n c2; e3; g4; e5; f7; h8;"},
      {"a1\na2\n", "\nчисло ходов-3\n b3; c1; a2;"},
      {"E2\ne4\n", "\nчисло ходов-2\n g3; e4;"},
      {"a1 and more\nC5!\n", "\nчисло ходов-2\n b3; c5;"},
      {"h8\r\na1\r\n", "\nчисло ходов-6\n f7; e5; g4; e3; c2; a1;"},
  };
  for (const Case& c : cases) {
    Folder folder;
    const ProgramRun run = kit_test::RunKitProgram("knight_moves", folder.path(), c.typed);
    EXPECT_EQ(run.exit_code, 0) << c.typed << run.err;
    EXPECT_EQ(run.out, kAsk + "\n" + c.shown) << c.typed;
  }
}

// Both prompts come again until both squares have a column and a row; a
// column typed before is kept when the next answer starts with no letter.
TEST(KnightMovesRun, AsksAgainUntilBothSquaresAreWhole) {
  struct Case {
    const char* typed;
    int rounds;
    const char* shown;
  } const cases[] = {
      {"z1\nb3\na1\nb3\n", 2, "один ход"},  // no column for the start
      {"a\nb3\na1\nb3\n", 2, "один ход"},   // no row
      {"a0\nb3\na1\nb3\n", 2, "один ход"},  // row 0
      {"\n\na1\nb3\n", 2, "один ход"},      // empty answers
      {"a1\nx3\n71\nb3\n", 2, "один ход"},  // the start keeps column a
      {"a1\nb\na1\n?3\n", 2, "один ход"},   // the target keeps column b
  };
  for (const Case& c : cases) {
    Folder folder;
    const ProgramRun run = kit_test::RunKitProgram("knight_moves", folder.path(), c.typed);
    std::string expected;
    for (int i = 0; i < c.rounds; ++i) expected += kAsk;
    EXPECT_EQ(run.exit_code, 0) << c.typed << run.err;
    EXPECT_EQ(run.out, expected + "\n" + c.shown) << c.typed;
  }
}

TEST(KnightMovesRun, RowNineIsARangeError) {
  for (const char* typed : {"a9\nb3\n", "a1\nh9\n"}) {
    Folder folder;
    const ProgramRun run = kit_test::RunKitProgram("knight_moves", folder.path(), typed);
    EXPECT_EQ(run.exit_code, 201) << typed;
    EXPECT_EQ(run.out, kAsk) << typed;
    EXPECT_NE(run.err.find("Runtime error 201"), std::string::npos) << run.err;
  }
}

// Piped input that is used up while the prompts repeat ends the program
// the platform's way (exit code 0 and a note) instead of asking forever.
TEST(KnightMovesRun, InputEndingBeforeTwoSquaresEndsTheProgram) {
  for (const char* typed : {"a1\n", "z1\nb3\n"}) {
    Folder folder;
    const ProgramRun run = kit_test::RunKitProgram("knight_moves", folder.path(), typed);
    EXPECT_EQ(run.exit_code, 0) << typed << ": the program kept waiting";
    EXPECT_NE(run.err.find("input ended"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace samples_test
