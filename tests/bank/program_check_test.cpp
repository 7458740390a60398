// The check of a topic's programs as a teacher runs it: a fixture topic
// with one problem right, one whose results are wrong, one whose Pascal
// program does not compile and one whose BASIC program never ends; a
// machine without the compiler and the interpreter; and which lines of
// bwbasic's output count as the program's.

#include "program_check.h"

#include <gtest/gtest.h>

#include "core/cp866.h"
#include "test_files.h"

namespace {

using namespace rtl::literals;
using bank_test::builder_path;
using bank_test::run;

const std::string kFixture = "tests/bank/check_fixture";

// The teacher's check speaks the user's language: this one in Russian
// (LANGUAGE names it whatever locale the machine has made), the next in
// English.
const std::string kInRussian = "LC_ALL=C.UTF-8 LANGUAGE=ru ";
const std::string kInEnglish = "LC_ALL=C.UTF-8 LANGUAGE= ";

TEST(ProgramCheck, ReportsEveryProblemWithItsFaultAndStopsALoop) {
  const auto scratch = bank_test::fresh_directory("check_scratch");
  const auto result =
      run(kInRussian + "TMPDIR='" + scratch.string() + "' " + builder_path() + " check " + kFixture,
          KIT_SOURCE_DIR);
  EXPECT_EQ(result.exit_code, 1);
  const std::string at = kFixture + "/";
  for (const std::string& line : {
           at + "01.txt: задача 1 «Сумма двух чисел»: обе программы верны",
           at + "02.txt:28: задача 2 «Неверный результат», Паскаль программа: "
                "в строке 1 напечатано «Сумма = 5», а в результате — «Сумма = 6»",
           at + "02.txt:28: задача 2 «Неверный результат», Бейсик программа: "
                "в выводе нет строки результата «Сумма = 6»; вместо неё напечатано «Сумма = 5»",
           at + "03.txt:22: задача 3 «Паскаль с ошибкой», Паскаль программа: "
                "не компилируется: столбец 27: Identifier not found \"c\"",
           at + "04.txt:12: задача 4 «Бесконечный цикл», Бейсик программа: "
                "не закончилась за 5 с и остановлена",
           std::string("Задач: 4; верны: 1; с ошибками: 3."),
       })
    EXPECT_NE(result.output.find(line + "\n"), std::string::npos) << line << "\n" << result.output;
  // The programs' folders are gone with the check.
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
}

TEST(ProgramCheck, AMissingCompilerAndInterpreterAreNoFailedProblem) {
  const auto dir = bank_test::fresh_directory("check_no_tools");
  bank_test::write_file(
      dir / "topic/01.txt",
      bank_test::read_file(std::filesystem::path(KIT_SOURCE_DIR) / kFixture / "02.txt"));
  std::filesystem::create_directories(dir / "no-tools");
  const auto result = run(
      kInEnglish + "PATH='" + (dir / "no-tools").string() + "' " + builder_path() + " check topic",
      dir);
  EXPECT_EQ(result.exit_code, 3) << result.output;
  EXPECT_NE(
      result.output.find("There is no Free Pascal compiler (fpc): the section «Pascal "
                         "program» is checked in no problem. Install the package fp-compiler: sudo "
                         "apt-get install fp-compiler\n"),
      std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("sudo apt-get install bwbasic\n"), std::string::npos);
  EXPECT_NE(result.output.find("Problems: 1; passed: 0; failed: 0.\n"), std::string::npos)
      << result.output;
}

TEST(ProgramCheck, TakesTheProgramsLinesFromTheInterpretersOutput) {
  const std::string banner =
      "\rBywater BASIC Interpreter/Shell, version 2.20 patch level 2\n\r"
      "Copyright (c) 1993, Ted A. Campbell\n\r \n";
  struct Case {
    std::string output;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // INPUT prompts at line starts, one a value; the prompt after the end.
      {banner + "? ? S = 5\nbwBASIC: ", {"S = 5"}},
      {banner + "? \n 1  2\n? ? 3\nbwBASIC: ", {"", " 1  2", "3"}},
      // The program's last line without its line end meets the prompt.
      {banner + std::string("Итог 7bwBASIC: 10 ls\n"_cp), {std::string("Итог 7"_cp)}},
      // INPUT found no more data: the interpreter ends after the prompts.
      {banner + "? ? ", {}},
      {banner + "S = 5\n? ", {"S = 5"}},
      // A question mark inside a line is the program's.
      {banner + std::string("Сколько? 4\n"_cp), {std::string("Сколько? 4"_cp)}},
  };
  for (const Case& c : cases) EXPECT_EQ(bank::basic_program_lines(c.output), c.lines) << c.output;
}

}  // namespace
