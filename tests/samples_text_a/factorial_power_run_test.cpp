// factorial_power through the real program: "test.in" in, "avtor.out" out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp866.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace samples_test {
namespace {

using Folder = kit_test::ScratchDir;
using ProgramRun = kit_test::Ran;

struct Answer {
  const char* pair;    // a line of test.in
  const char* answer;  // its line of avtor.out (UTF-8 here, CP866 in the file)
};

// Twenty pairs, the last ones at the limits of 32-bit numbers.
const Answer kAnswers[] = {
    {"10 2", "Число M равно 8"},
    {"10 12", "Число M равно 4"},
    {"5 7", "Число M равно 0"},
    {"0 2", "Число M равно 0"},
    {"7 1", "Число M не существует."},
    {"100 10", "Число M равно 24"},
    {"   100   6   anything after K is ignored", "Число M равно 48"},
    {"1000\t10", "Число M равно 249"},
    {"52 4", "Число M равно 24"},
    {"20 16", "Число M равно 4"},
    {"1000000 2", "Число M равно 999993"},
    {"1000000 999983", "Число M равно 1"},
    {"12 8", "Число M равно 3"},
    {"30 30", "Число M равно 7"},
    {"25 125", "Число M равно 2"},
    {"1 1", "Число M не существует."},
    {"2147483647 2147483647", "Число M равно 1"},
    {"2147483646 2147483647", "Число M равно 0"},
    {"2147483647 1000000007", "Число M равно 2"},
    {"2147483647 2", "Число M равно 2147483616"},
};

// Each line, the last included, ends in CR LF, as in a DOS text.
std::string test_in(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> all_pairs() {
  std::vector<std::string> lines;
  for (const Answer& a : kAnswers) lines.push_back(a.pair);
  return lines;
}

// M is the greatest exponent for which K^M divides N!. For "10 12", 12 = 2^2 * 3: 10! holds 2 to
// the 8th (5 + 2 + 1) and 3 to the 4th (3 + 1), so M = min(8 / 2, 4) = 4. With K = 1 there is no
// greatest M.
TEST(FactorialPowerRun, AnswersEveryPairInOrder) {
  Folder folder;
  folder.write("test.in", test_in(all_pairs()));
  // The old text must be gone: the comparison below takes in the whole file, so leftovers or
  // appended answers would fail it.
  folder.write("avtor.out", "an older answer file that is replaced\r\n");
  const ProgramRun run = kit_test::RunKitProgram("factorial_power", folder.path(), "");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "");
  std::string expected;
  for (const Answer& a : kAnswers) expected += rtl::to_cp866(a.answer) + "\r\n";
  EXPECT_EQ(folder.read("avtor.out"), expected);
}

TEST(FactorialPowerRun, BadInputStopsWithoutTouchingTheAnswerFile) {
  // Replaces one pair of a good file. Lines count from 0 here but from 1 in the reports, so
  // with(3, ...) spoils pair 4; line must be 0 to 19.
  const auto with = [](int line, const std::string& text) {
    std::vector<std::string> lines = all_pairs();
    lines[line] = text;
    return test_in(lines);
  };
  // One pair short, so the input ends when pair 20 is due. Blank lines after it do not count as a
  // pair, and neither does an N without a K.
  std::vector<std::string> nineteen = all_pairs();
  nineteen.pop_back();
  struct Case {
    const char* what;
    std::string test_in;
    int exit_code;
    const char* report;  // part of the report on standard error
  } const cases[] = {
      {"a letter for N", with(3, "x 2"), 106, "test.in"},
      {"a letter for K", with(3, "10 2x"), 106, "test.in"},
      {"N beyond 32 bits", with(3, "2147483648 2"), 201, "test.in"},
      {"K of 0", with(3, "10 0"), 201, "test.in, pair 4: K = 0"},
      {"negative K", with(19, "10 -4"), 201, "test.in, pair 20: K = -4"},
      {"negative N", with(0, "-1 2"), 201, "test.in, pair 1: N = -1"},
      {"nineteen pairs", test_in(nineteen), 100, "test.in ends at pair 20"},
      {"nineteen pairs and blank lines", test_in(nineteen) + "\r\n\r\n", 100,
       "test.in ends at pair 20"},
      {"K missing on the last line, a blank after N", test_in(nineteen) + "5 \r\n", 100,
       "test.in ends at pair 20"},
      {"an empty file", "", 100, "test.in ends at pair 1"},
  };
  for (const Case& c : cases) {
    Folder folder;
    folder.write("test.in", c.test_in);
    folder.write("avtor.out", "kept\r\n");
    const ProgramRun run = kit_test::RunKitProgram("factorial_power", folder.path(), "");
    EXPECT_EQ(run.exit_code, c.exit_code) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.report), std::string::npos) << c.what << ": " << run.err;
    // In some cases pair 20 is the bad one, after nineteen good ones, and still the old file must
    // survive: no answer may be written before all pairs are read.
    EXPECT_EQ(folder.read("avtor.out"), "kept\r\n") << c.what;
  }
}

// The folder is left empty. 2 is the run-time code for a file not found, and the failed run must
// not leave an avtor.out behind.
TEST(FactorialPowerRun, MissingInputFileIsError2) {
  Folder folder;
  const ProgramRun run = kit_test::RunKitProgram("factorial_power", folder.path(), "");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.err.find("test.in"), std::string::npos) << run.err;
  EXPECT_FALSE(folder.exists("avtor.out"));
}

TEST(FactorialPowerRun, AnswerFileThatCannotBeCreatedIsAFileError) {
  Folder folder;
  folder.write("test.in", test_in(all_pairs()));
  // A folder of that name stands in the way, so a file cannot be opened for writing there,
  // whatever rights the user has.
  std::filesystem::create_directory(folder.path() / "avtor.out");
  const ProgramRun run = kit_test::RunKitProgram("factorial_power", folder.path(), "");
  EXPECT_NE(run.exit_code, 0);
  EXPECT_NE(run.err.find("avtor.out"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace samples_test
