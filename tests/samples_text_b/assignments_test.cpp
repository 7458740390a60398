// assignments through its binary: input.dat in, the listed assignments out.

#include <gtest/gtest.h>

#include <string>

#include "core/cp866.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

using kit_test::RunKitProgram;
using kit_test::ScratchDir;

// input.dat is a DOS text in code page 866; the test writes it in UTF-8 lines.
std::string DosText(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += rtl::to_cp866(line) + "\r\n";
  return text;
}

// input_dat holds N and K, then N persons, N items and N * K lines of a person and an item, so "3
// 2" is followed by 3 + 3 + 6 lines.
struct Case {
  const char* what;
  std::string input_dat;
  std::string screen;
};

// The first person's choice changes slowest. In the first case A accepts x, y; B y, z; C x, z: A+x
// leaves B+y and C+z, then A+y leaves B+z and C+x. In the second case A's list is y, x, so the
// same two come in the other order.
TEST(Assignments, ListsEveryAssignmentInTheOrderOfTheLists) {
  const Case cases[] = {
      {"three persons, two assignments",
       DosText({"3 2", "A", "B", "C", "x", "y", "z", "1 1", "1 2", "2 2", "2 3", "3 1", "3 3"}),
       "\n [A+x]  [B+y]  [C+z] \n [A+y]  [B+z]  [C+x] Все\n"},
      {"pair lines in any order, each list in its own order",
       DosText({"3 2", "A", "B", "C", "x", "y", "z", "3 1", "2 2", "1 2", "3 3", "2 3", "1 1"}),
       "\n [A+y]  [B+z]  [C+x] \n [A+x]  [B+y]  [C+z] Все\n"},
      {"two persons who accept both items",
       DosText({"2 2", "Петя", "Маша", "мяч", "кукла", "1 1", "1 2", "2 1", "2 2"}),
       "\n [Петя+мяч]  [Маша+кукла] \n [Петя+кукла]  [Маша+мяч] Все\n"},
      {"no assignment exists", DosText({"2 1", "A", "B", "x", "y", "1 1", "2 1"}), "Все\n"},
      {"an item no one accepts is never written",
       DosText({"2 1", "A", "B", "x", "y", "1 2", "2 1"}), "\n [A+y]  [B+x] Все\n"},
      {"a short list has fewer choices",
       DosText({"2 2", "A", "B", "x", "y", "1 1", "1 2", "1 2", "2 1"}), "\n [A+y]  [B+x] Все\n"},
      {"a long list is tried up to K",
       DosText({"2 2", "A", "B", "x", "y", "1 1", "1 1", "1 2", "2 1"}), "Все\n"},
      {"K of 0", DosText({"1 0", "A", "x"}), "Все\n"},
      {"names are whole lines", DosText({"1 1", " Анна Петровна ", "книга о море", "1 1"}),
       "\n [ Анна Петровна +книга о море] Все\n"},
  };
  // At most K entries of a person's list are tried. In the short list case A has x, y, y and B
  // just x, so A+y with B+x is shown once. In the long list case A has x, x, y: with K = 2 the y
  // is not reached and nothing fits.
  for (const auto& c : cases) {
    ScratchDir dir;
    dir.write("input.dat", c.input_dat);
    const auto run = RunKitProgram("assignments", dir.path(), "");
    EXPECT_EQ(run.exit_code, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, c.screen) << c.what;
  }
}

struct Failure {
  const char* what;
  std::string input_dat;  // empty: no input.dat at all
  int exit_code;
  std::string report;
};

TEST(Assignments, StopsOnABadInputFileWithItsRuntimeError) {
  const Failure cases[] = {
      {"no input.dat", "", 2, "Runtime error 2: file not found: input.dat\n"},
      {"a letter for a number", DosText({"2 x"}), 106,
       "Runtime error 106: invalid numeric format: input.dat, line 1: \"x\" is not a whole "
       "number\n"},
      {"21 persons", DosText({"21 1"}), 201,
       "Runtime error 201: range check error: input.dat, line 1: number of persons 21, 1 to 20 "
       "expected\n"},
      {"K of 20", DosText({"2 20"}), 201,
       "Runtime error 201: range check error: input.dat, line 1: items per person 20, 0 to 19 "
       "expected\n"},
      {"person 3 of 2", DosText({"2 1", "A", "B", "x", "y", "1 1", "3 2"}), 201,
       "Runtime error 201: range check error: input.dat, line 7: person 3, 1 to 2 expected\n"},
      {"item 0", DosText({"2 1", "A", "B", "x", "y", "1 0", "2 2"}), 201,
       "Runtime error 201: range check error: input.dat, line 6: item 0, 1 to 2 expected\n"},
      {"too few pair lines, then an empty one",
       DosText({"2 2", "A", "B", "x", "y", "1 1", "1 2", "2 1", ""}), 100,
       "Runtime error 100: disk read error: input.dat, line 9: end of file, 4 lines of a person "
       "and an item expected\n"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    // An empty string stands for a missing file, so this table cannot express a file that exists
    // but has no bytes.
    if (!c.input_dat.empty()) dir.write("input.dat", c.input_dat);
    const auto run = RunKitProgram("assignments", dir.path(), "");
    EXPECT_EQ(run.exit_code, c.exit_code) << c.what;
    EXPECT_EQ(run.err, c.report) << c.what;
    // Even an error in the last pair line must leave the screen empty, so the input has to be
    // checked whole before the first assignment is shown.
    EXPECT_EQ(run.out, "") << c.what;
  }
}

}  // namespace
