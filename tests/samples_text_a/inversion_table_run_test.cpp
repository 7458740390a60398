// inversion_table through the real program, with the numbers and the key
// after each pass piped in.

#include <gtest/gtest.h>

#include <string>

#include "core/cp866.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace samples_test {
namespace {

using Folder = kit_test::ScratchDir;
using ProgramRun = kit_test::Ran;

// The prompts of one pass; piped input is not echoed, so they follow each
// other on one line.
const std::string kPrompts = "k1 : k2 : k3 : k4 : k5 : k6 : k7 : k8 : k9 : k10 : k11 : ";

// Each number gets its own line, the last too, so a key can be appended directly after it.
std::string lines_of(std::initializer_list<const char*> numbers) {
  std::string text;
  for (const char* n : numbers) text += std::string(n) + "\n";
  return text;
}

// Entry ki is the number of greater values standing before i. With 2, 0, 1 and then zeros, 2 comes
// first, 1 has two greater values before it and 3 has one: 2, 4, 1, 3, 5 and so on. There are 11 -
// i values above i, so k1 may be 10 but not 11, and k11 may not be 1.
TEST(InversionTableRun, OnePass) {
  struct Case {
    std::string typed;  // eleven lines, then the key that ends the program
    const char* shown;  // after the prompts
  } const cases[] = {
      {lines_of({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}) + "x",
       "Ответ : 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11."},
      {lines_of({"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}) + "x",
       "Ответ : 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1."},
      {lines_of({"2", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0"}) + "x",
       "Ответ : 2, 4, 1, 3, 5, 6, 7, 8, 9, 10, 11."},
      {lines_of({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}) + "x", "Неверный ввод!"},
      {lines_of({"11", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}) + "x", "Неверный ввод!"},
      {lines_of({"10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}) + "x",
       "Ответ : 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1."},
      {lines_of({"0", "0", "0", "-5", "0", "0", "0", "0", "0", "0", "-32768"}) + "x",
       "Ответ : 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11."},
      {lines_of({"3 and the rest", "  0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}) + "x",
       "Ответ : 2, 3, 4, 1, 5, 6, 7, 8, 9, 10, 11."},
  };
  for (const Case& c : cases) {
    Folder folder;
    const ProgramRun run = kit_test::RunKitProgram("inversion_table", folder.path(), c.typed);
    // A wrong table is answered with a message, not a run-time error, so it too ends with code 0
    // after the key.
    EXPECT_EQ(run.exit_code, 0) << c.typed << run.err;
    EXPECT_EQ(run.out, kPrompts + c.shown) << c.typed;
  }
}

TEST(InversionTableRun, EnterStartsAnotherPass) {
  const std::string zeros = lines_of({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
  // k10 may be at most 11 - 10 = 1, so the 9 makes this table invalid.
  const std::string bad = lines_of({"0", "0", "0", "0", "0", "0", "0", "0", "0", "9", "0"});
  Folder folder;
  // The carriage return is the Enter key pressed after the first pass; the blank after the second
  // pass is a key that ends the program.
  const ProgramRun run =
      kit_test::RunKitProgram("inversion_table", folder.path(), bad + "\r" + zeros + " ");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out,
            kPrompts + "Неверный ввод!" + kPrompts + "Ответ : 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11.");
}

// Text that is no whole number gives 106. An entry outside the 16-bit range gives 201: -32768 is
// accepted in OnePass, -32769 is not. No key follows, as the program stops before it would wait
// for one.
TEST(InversionTableRun, NumberErrors) {
  struct Case {
    const char* typed;
    int exit_code;
  } const cases[] = {{"0\n0\nseven\n", 106}, {"0\n2x\n", 106}, {"40000\n", 201}, {"-32769\n", 201}};
  for (const Case& c : cases) {
    Folder folder;
    const ProgramRun run = kit_test::RunKitProgram("inversion_table", folder.path(), c.typed);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.typed;
    EXPECT_NE(run.err.find("Runtime error"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace samples_test
