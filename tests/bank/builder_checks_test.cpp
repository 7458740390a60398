// The checks of the bank builder, each shown by a small topic source: what
// is reported, where, and that nothing else is.

#include <gtest/gtest.h>

#include "source_reader.h"
#include "test_files.h"
#include "topic_checks.h"

namespace {

using bank::Severity;
using bank_test::problem_source;

// One finding that a case must produce. Severity, file and line are compared exactly, while the
// text need only occur somewhere in the message, so a case can name just the telling part of a
// long sentence.
struct Expected {
  Severity severity;
  // Joined to the topic directory before comparing; an empty name stands for the directory itself,
  // as in "no problem files".
  std::string file;  // name inside the topic directory
  // Counted from 1; 0 marks a finding about a whole file or topic, such as an empty section or a
  // missing problem number.
  int line;
  std::string text;  // part of the message
};

// A whole topic, as file names with their contents, and the complete list of what is reported on
// it. An empty expected list, as in "clean", demands that nothing is found.
struct Case {
  std::string name;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<Expected> expected;
};

// Changes the first occurrence only. If from does not occur, find gives npos and replace throws
// std::out_of_range, so a pattern that no longer fits problem_source cannot quietly leave the file
// unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

std::string problem_with_statement(const std::string& statement) {
  return replaced(problem_source("Сумма"), "Найти сумму чисел.", statement);
}

// Pads numbers below 10, so a count of 25 gives 01.txt to 25.txt. Each problem gets a name of its
// own, since a repeated one would bring a warning as well.
std::vector<std::pair<std::string, std::string>> numbered_problems(int count) {
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 1; i <= count; ++i)
    files.emplace_back((i < 10 ? "0" : "") + std::to_string(i) + ".txt",
                       problem_source("Задача " + std::to_string(i)));
  return files;
}

std::vector<Case> cases() {
  const std::string ok = problem_source("Сумма двух чисел");
  std::vector<Case> list = {
      {"clean", {{"01.txt", ok}}, {}},
      {"character outside the code page",
       {{"01.txt", problem_with_statement("Ответ — пять")}},
       {{Severity::kError, "01.txt", 5, "column 7: the character «—» (U+2014)"}}},
      {"bytes that are not utf8",
       {{"01.txt", problem_with_statement("Ответ \xFF")}},
       {{Severity::kError, "01.txt", 5, "not UTF-8"}}},
      {"unknown heading",
       {{"01.txt", replaced(ok, "== Алгоритм\n", "== Алгоритмы\n")}},
       {{Severity::kError, "01.txt", 8, "unknown heading «== Алгоритмы»"},
        {Severity::kError, "01.txt", 10, "«== Алгоритм» is missing"}}},
      {"headings out of order",
       {{"01.txt", replaced(replaced(replaced(ok, "== Бейсик программа", "== X"),
                                     "== Паскаль программа", "== Бейсик программа"),
                            "== X", "== Паскаль программа")}},
       {{Severity::kError, "01.txt", 10, "«== Бейсик программа» is missing"},
        {Severity::kError, "01.txt", 12, "comes again or out of order"}}},
      {"heading given twice",
       {{"01.txt", replaced(ok, "== Алгоритм\n", "== Метод решения\n")}},
       {{Severity::kError, "01.txt", 8, "comes again or out of order"},
        {Severity::kError, "01.txt", 10, "«== Алгоритм» is missing"}}},
      {"file ends early",
       {{"01.txt", ok.substr(0, ok.find("== Результат"))}},
       {{Severity::kError, "01.txt", 15, "ends before the heading «== Результат выполнения»"}}},
      {"text before the first heading",
       {{"01.txt", replaced(ok, "\n== Уровень", "\n\nлишний текст\n== Уровень")}},
       {{Severity::kError, "01.txt", 3, "text before the heading"}}},
      {"heading in place of the name",
       {{"01.txt", ok.substr(ok.find("== Условие"))}},
       {{Severity::kError, "01.txt", 1, "must be the problem's name"},
        {Severity::kError, "01.txt", 2, "text before the heading"},
        {Severity::kError, "01.txt", 3, "«== Условие» is missing"}}},
      {"empty file", {{"01.txt", ""}}, {{Severity::kError, "01.txt", 0, "the file is empty"}}},
      {"blank name",
       {{"01.txt", problem_source("   ")}},
       {{Severity::kError, "01.txt", 1, "no name"}}},
      {"name that overflows the title line",
       {{"01.txt", problem_source(std::string(61, 'N'))}},
       {{Severity::kError, "01.txt", 1, "the name is 61 characters; in the material"}}},
      {"name wider than the menu",
       {{"01.txt", problem_source(std::string(60, 'N'))}},
       {{Severity::kWarning, "01.txt", 1, "shows only the first 30 characters"}}},
      {"line longer than the console copies",
       {{"01.txt", problem_with_statement(std::string(81, 'x'))}},
       {{Severity::kError, "01.txt", 5, "the line is 81 characters; the console copies only"}}},
      {"line wider than the screen viewers",
       {{"01.txt", problem_with_statement(std::string(74, 'x'))}},
       {{Severity::kWarning, "01.txt", 5, "the screen viewers show 73"}}},
      {"tab",
       {{"01.txt", problem_with_statement("a\tb")}},
       {{Severity::kError, "01.txt", 5, "column 2: a tab"}}},
      {"empty section",
       {{"01.txt", replaced(ok, "Складываем.\n", "")}},
       {{Severity::kWarning, "01.txt", 0, "the method section is empty"}}},
      {"numbers in the order of their value",
       {{"1.txt", ok}, {"2-b.txt", problem_source("Б")}, {"10.txt", problem_source("В")}},
       {{Severity::kError, "10.txt", 0, "problem 3 is missing"}}},
      {"problem number missing",
       {{"01.txt", ok}, {"03.txt", ok}},
       {{Severity::kError, "03.txt", 0, "problem 2 is missing"},
        {Severity::kWarning, "03.txt", 1, "same name as for problem 1"}}},
      {"problem number twice",
       {{"01.txt", ok}, {"01a.txt", problem_source("Другая")}},
       {{Severity::kError, "01a.txt", 0, "problem 1 is also in 01.txt"}}},
      {"file name without a number",
       {{"01.txt", ok}, {"readme.txt", problem_source("Другая")}},
       {{Severity::kError, "readme.txt", 0, "must begin with the problem's number"}}},
      {"no problem files", {}, {{Severity::kError, "", 0, "no problem files"}}},
      {"no level",
       {{"01.txt", replaced(ok, "== Уровень сложности\n2\n", "")}},
       {{Severity::kWarning, "01.txt", 1,
         "no heading «== Уровень сложности» after the name; the problem "
         "is given level 3"}}},
      {"level out of range",
       {{"01.txt", replaced(ok, "сложности\n2\n", "сложности\n\n 6 \n")}},
       {{Severity::kError, "01.txt", 4, "the level is a whole number from 1 to 5, not «6»"}}},
      {"level of two lines",
       {{"01.txt", replaced(ok, "сложности\n2\n", "сложности\n2\n3\n")}},
       {{Severity::kError, "01.txt", 4, "the level takes one line"}}},
      {"level heading without a level",
       {{"01.txt", replaced(ok, "сложности\n2\n", "сложности\n")}},
       {{Severity::kError, "01.txt", 2, "the level is missing"}}},
      {"level heading among the sections",
       {{"01.txt", replaced(replaced(ok, "== Уровень сложности\n2\n", ""), "== Алгоритм\n",
                            "== Уровень сложности\n2\n== Алгоритм\n")}},
       {{Severity::kError, "01.txt", 6, "stands once, right after the name"},
        {Severity::kWarning, "01.txt", 1, "no heading «== Уровень сложности»"}}},
  };
  // 25 is the first count over the limit. The numbers have no gap and the names differ, so the
  // last file is the only one at fault.
  auto twenty_five = numbered_problems(25);
  list.push_back({"more than 24 problems",
                  twenty_five,
                  {{Severity::kError, "25.txt", 0, "at most 24 problems; this is problem 25"}}});
  std::string long_statement;
  // These 32767 lines and the closing "x" make a statement of 32768 lines, one over the limit even
  // before the other sections add theirs.
  for (int i = 0; i < 32767; ++i) long_statement += "x\n";
  list.push_back({"more text lines than the catalogue can number",
                  {{"01.txt", problem_with_statement(long_statement + "x")}},
                  {{Severity::kError, "01.txt", 0, "passes 32767 lines"}}});
  return list;
}

class BuilderCheck : public testing::TestWithParam<Case> {};

// The number of findings must match and each expected one must be present. The count is what
// catches a report nobody expected; the order of the expected list does not matter.
TEST_P(BuilderCheck, ReportsWhatAndWhere) {
  const Case& c = GetParam();
  // Every case uses the same directory name and relies on it being emptied, or files of an earlier
  // case in the same process would join this topic.
  const auto dir = bank_test::fresh_directory("check");
  for (const auto& [name, content] : c.files) bank_test::write_file(dir / name, content);
  // Reading and checking report into the same object, so a case sees the faults of both stages
  // together.
  bank::Findings findings;
  bank::check_topic(bank::read_topic_source(dir, findings), findings);
  const auto found = findings.sorted();

  std::string all;
  for (const auto& f : found) all += bank::format_finding(f) + "\n";
  EXPECT_EQ(found.size(), c.expected.size()) << all;
  for (const Expected& e : c.expected) {
    const std::string file = e.file.empty() ? dir.string() : (dir / e.file).string();
    const bool present = std::any_of(found.begin(), found.end(), [&](const bank::Finding& f) {
      return f.severity == e.severity && f.where.file == file && f.where.line == e.line &&
             f.message.find(e.text) != std::string::npos;
    });
    EXPECT_TRUE(present) << "missing: " << file << ":" << e.line << " " << e.text << "\nfound:\n"
                         << all;
  }
}

INSTANTIATE_TEST_SUITE_P(Sources, BuilderCheck, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "bytes that are not utf8" becomes "bytes_that_are_not_utf8". Case
                           // names must still differ after this change, and should stay ASCII
                           // because std::isalnum is not defined for negative char values.
                           std::string name;
                           for (char c : info.param.name) name += std::isalnum(c) ? c : '_';
                           return name;
                         });

}  // namespace
