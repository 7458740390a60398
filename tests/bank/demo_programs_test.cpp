// Every Pascal program of the demo bank compiles and, given the problem's
// input data on its standard input, writes exactly the problem's results.

#include <gtest/gtest.h>

#include "bank_reader.h"
#include "test_files.h"
#include "text_lines.h"

namespace {

namespace fs = std::filesystem;

// The number counts from 1, as problems are numbered in the bank; the test subtracts one to index
// the list.
struct DemoProblem {
  int topic;
  int number;
};

// Runs while the tests are being registered, so the bank must be built before this program starts.
// The names files alone decide how many tests there are.
std::vector<DemoProblem> demo_problems() {
  std::vector<DemoProblem> list;
  for (int t = 1; t <= 9; ++t) {
    const auto names = bank::split_dos_lines(
        bank_test::read_file(fs::path(KIT_BANK_DIR) / ("a" + std::to_string(t) + ".naz")));
    for (std::size_t j = 1; j <= names.size(); ++j) list.push_back({t, static_cast<int>(j)});
  }
  return list;
}

// Every line gets an LF, the last one too, which matches what WriteLn writes on Linux. A section
// without lines gives an empty string.
std::string joined(const std::vector<bank::TextLine>& lines) {
  std::string out;
  for (const auto& line : lines) out += line.text + "\n";
  return out;
}

class DemoPascalProgram : public testing::TestWithParam<DemoProblem> {};

TEST_P(DemoPascalProgram, CompilesAndGivesTheStatedResults) {
  const auto [topic, number] = GetParam();
  bank::Findings findings;
  const auto reading =
      bank::read_bank(fs::path(KIT_BANK_DIR) / ("a" + std::to_string(topic)), findings);
  ASSERT_TRUE(reading);
  const bank::Problem& problem = reading->topic.problems.at(number - 1);

  // The directory carries topic and number, so sources and programs of different problems never
  // meet.
  const auto dir =
      bank_test::fresh_directory("pascal_" + std::to_string(topic) + "_" + std::to_string(number));
  bank_test::write_file(dir / "problem.pas", joined(problem.sections[bank::kPascal]));
  bank_test::write_file(dir / "input.txt", joined(problem.sections[bank::kInput]));
  // The programs are in the Turbo Pascal dialect, which -Mtp selects; -v0 keeps the compiler
  // quiet. The compilation is asserted, since without it there is no program to run.
  const auto compiled = bank_test::run("fpc -Mtp -v0 problem.pas", dir);
  ASSERT_EQ(compiled.exit_code, 0) << compiled.output;

  // The limit ends a program that loops or waits, and timeout then returns a nonzero code. Error
  // output is part of the captured text, so a run-time error message also spoils the comparison.
  const auto ran = bank_test::run("timeout 20 ./problem < input.txt", dir);
  EXPECT_EQ(ran.exit_code, 0);
  EXPECT_EQ(ran.output, joined(problem.sections[bank::kResults]));
}

// Gives names such as a3_problem12, which lead straight to the failing program.
INSTANTIATE_TEST_SUITE_P(Bank, DemoPascalProgram, testing::ValuesIn(demo_problems()),
                         [](const testing::TestParamInfo<DemoProblem>& info) {
                           return "a" + std::to_string(info.param.topic) + "_problem" +
                                  std::to_string(info.param.number);
                         });

}  // namespace
