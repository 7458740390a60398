// The quiz through its binary: a test file in, answers and keys piped in,
// the screens and the result line out.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "quiz_file.h"
#include "quiz_key.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

using kit_test::RunKitProgram;
using kit_test::RunKitTool;
using kit_test::ScratchDir;

// Question k (1-based) reads "Q<k>"; its answers "one", "two", "three".
std::string TestFileBytes(int key_mode, const std::vector<int>& rights) {
  // Turns the right answers into the bytes of a whole test file. rights[0] belongs to question 1,
  // so {3, 1} gives Q1 the right answer 3 and Q2 the right answer 1.
  quiz::TestFile test;
  test.count = static_cast<std::uint8_t>(rights.size());
  test.key_mode = static_cast<std::uint8_t>(key_mode);
  for (std::size_t i = 0; i < rights.size(); ++i) {
    auto& q = test.slots[i];
    q.text = "Q" + std::to_string(i + 1);
    q.answers = {"one", "two", "three"};
    // The file holds a key, not the answer's number, so the key must be made with the same mode as
    // the one stored in the header above.
    q.key = quiz::AnswerKey(key_mode, static_cast<std::uint16_t>(rights[i]));
  }
  const auto bytes = quiz::EncodeTestFile(test);
  return std::string(bytes.begin(), bytes.end());
}

const std::string kMaster = std::to_string(quiz::kDefaultMasterAnswer);
const std::string kResultCode = {quiz::kDefaultResultCode[0], quiz::kDefaultResultCode[1]};

// The keys after the last answer: the result code, then one to end.
const std::string kAfterAnswers = kResultCode + " ";

// The exact text of one question's screen, with slot counted from 1. Whole outputs are compared
// with it, so each blank and line end counts.
std::string Screen(int slot) {
  return "Q" + std::to_string(slot) + "\n   1 ) one\n   2 ) two\n   3 ) three\nOTBET... (1/2/3)\n";
}

// The slots in the order the quiz asks them, read off its screens.
std::vector<int> AskedSlots(const std::string& out) {
  std::vector<int> slots;
  std::istringstream lines(out);
  // Only question lines begin with Q: answer lines begin with blanks and the prompt with O. The
  // digits after the Q are the slot, so "Q10" gives 10. std::stoi throws when no digit follows, so
  // question texts must keep to the form of TestFileBytes.
  for (std::string line; std::getline(lines, line);)
    if (line.size() > 1 && line[0] == 'Q') slots.push_back(std::stoi(line.substr(1)));
  return slots;
}

// Answers every question with the master answer to learn the order.
std::vector<int> OrderOfQuiz(const ScratchDir& dir, int n,
                             const std::map<std::string, std::string>& env = {}) {
  std::string input;
  // The master answer is accepted at any question, so each one is shown once and the order can be
  // read without knowing the right answers.
  for (int i = 0; i < n; ++i) input += kMaster + "\n";
  return AskedSlots(RunKitProgram("quiz", dir.path(), input + kAfterAnswers, env).out);
}

// rights and typed both go by slot, not by the order of asking; the test sorts the typed answers
// into that order itself.
struct ScoreCase {
  const char* what;
  int key_mode;
  std::vector<int> rights;         // right answer of each slot
  std::vector<std::string> typed;  // typed for each slot
  std::string result;
};

TEST(Quiz, ShowsScoreAndPercentageAfterTheResultCode) {
  const std::vector<int> ten = {1, 2, 3, 1, 2, 3, 1, 2, 3, 2};
  // In "7 of 10" the typed answers differ from the right ones in slots 4, 8 and 10. Two of three
  // is 66.7 percent and shows as 67, so the percentage is rounded. Its number is set right in ten
  // columns after the fraction: seven blanks before 100, eight before 70, nine before 0.
  const ScoreCase cases[] = {
      {"10 of 10", 0, ten, {"1", "2", "3", "1", "2", "3", "1", "2", "3", "2"}, "10/10       100%"},
      {"7 of 10", 1, ten, {"1", "2", "3", "2", "2", "3", "1", "3", "3", "1"}, "7/10        70%"},
      {"2 of 3", 2, {3, 1, 2}, {"3", "2", "2"}, "2/3        67%"},
      {"0 of 2", 1, {1, 1}, {"2", "3"}, "0/2         0%"},
      {"the master answer", 0, {1, 2}, {kMaster, "2"}, "2/2       100%"},
      {"the rest of an answer line is passed over", 2, {2}, {"2 and more"}, "1/1       100%"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    dir.write("Test.tst", TestFileBytes(c.key_mode, c.rights));
    // A first run learns the order and the second is scored by it, so both runs must ask in the
    // same order for the same file and settings.
    const auto order = OrderOfQuiz(dir, static_cast<int>(c.rights.size()));
    // Stops here on a wrong count, since the answers below are laid out from this list.
    ASSERT_EQ(order.size(), c.rights.size()) << c.what;
    std::string input, screens;
    for (int slot : order) {
      // Slots count from 1 and typed from 0.
      input += c.typed[slot - 1] + "\n";
      screens += Screen(slot);
    }
    const auto run = RunKitProgram("quiz", dir.path(), input + kAfterAnswers);
    EXPECT_EQ(run.exit_code, 0) << c.what << ": " << run.err;
    // The result line has no line end after it, and the comparison covers the whole output, so
    // anything extra fails.
    EXPECT_EQ(run.out, screens + "   OK...\n" + c.result) << c.what;
  }
}

TEST(Quiz, AsksEveryQuestionOnceAndTheLastSlotLast) {
  for (int seed = 1; seed <= 20; ++seed) {
    ScratchDir dir;
    dir.write("Test.tst", TestFileBytes(0, std::vector<int>(10, 1)));
    auto order = OrderOfQuiz(dir, 10, {{"TIVA_SEED", std::to_string(seed)}});
    ASSERT_EQ(order.size(), 10u) << seed;
    // Must come before the sort, which destroys the order of asking.
    EXPECT_EQ(order.back(), 10) << seed;
    std::sort(order.begin(), order.end());
    // Once sorted, the list equals 1 to 10 only if no slot was repeated or left out.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << seed;
  }
}

TEST(Quiz, AsksAgainAfterAnyOtherNumber) {
  ScratchDir dir;
  dir.write("Test.tst", TestFileBytes(1, {2}));
  // 4, 0 and 65535 each bring the same screen back, so with the first showing there are four. They
  // cost nothing: the 2 that follows still gives 1/1. 65535 is the largest 16-bit number; 70000
  // ends the quiz with a runtime error instead.
  const auto run = RunKitProgram("quiz", dir.path(), "4\n0\n65535\n2\n" + kAfterAnswers);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, Screen(1) + Screen(1) + Screen(1) + Screen(1) + "   OK...\n1/1       100%");
}

TEST(Quiz, TheTeachersSecretsComeFromSettings) {
  ScratchDir dir;
  dir.write("Test.tst", TestFileBytes(0, {1, 2}));  // two questions are asked in file order
  const std::map<std::string, std::string> own = {{"TIVA_QUIZ_MASTER", "12345"},
                                                  {"TIVA_QUIZ_CODE", "19"}};
  // The class's own master answer counts; the usual one is only a number
  // to ask again after, and the wrong 1 is judged. Only the own code shows
  // the result.
  auto run = RunKitProgram("quiz", dir.path(), "12345\n" + kMaster + "\n1\n19 ", own);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // Only the end of the output is compared, from the last "OK..." on. Question 1 is won by 12345
  // and question 2 lost by the 1, which makes 1/2.
  EXPECT_EQ(run.out.substr(run.out.rfind("OK...")), "OK...\n1/2        50%");

  // A number beyond 16 bits, a number with a letter in it, and a code of one character where two
  // are needed.
  const std::pair<const char*, const char*> bad[] = {
      {"TIVA_QUIZ_MASTER", "70000"}, {"TIVA_QUIZ_MASTER", "12a"}, {"TIVA_QUIZ_CODE", "7"}};
  for (const auto& [name, value] : bad) {
    run = RunKitProgram("quiz", dir.path(), "", {{name, value}});
    EXPECT_EQ(run.exit_code, 1) << name << "=" << value;
    // The message must name the setting at fault.
    EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
  }
}

TEST(Quiz, WaitsForTheResultCodeInItsOrder) {
  ScratchDir dir;
  dir.write("Test.tst", TestFileBytes(1, {2}));
  const std::string before_code = Screen(1) + "   OK...\n";
  const std::string first(1, quiz::kDefaultResultCode[0]), second(1, quiz::kDefaultResultCode[1]);

  // The second key counts for nothing before the first, and other keys are passed over, even
  // between the two: second, x, first, 5, second shows the result. The last blank ends the
  // program.
  auto run = RunKitProgram("quiz", dir.path(), "2\n" + second + "x" + first + "5" + second + " ");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, before_code + "1/1       100%");

  // Both keys are typed but in the wrong order, and the input ends there, so no result appears.
  run = RunKitProgram("quiz", dir.path(), "2\n" + second + first);
  EXPECT_EQ(run.out, before_code);
}

struct Failure {
  const char* what;
  std::string test_file;  // empty: no Test.tst at all
  std::string input;
  int exit_code;
  // Only the start of the error output has to match, so a report ending in ": " leaves the rest
  // open.
  std::string report;
};

TEST(Quiz, StopsWithTheRuntimeErrorOfABadFileOrAnswer) {
  const std::string good = TestFileBytes(1, {2, 2});
  std::string no_questions = good, too_many = good, bad_mode = good;
  // Byte 0 of the file is the number of questions and byte 1 the key mode.
  no_questions[0] = 0;
  too_many[0] = 26;
  bad_mode[1] = 3;
  // The count, the mode and the 25650 bytes of question records are read one after another, and
  // each read reports its own size. A file one byte short therefore fails at 25649 of 25650, and
  // one holding only the count fails at 0 of 1, on the mode.
  const Failure cases[] = {
      {"no Test.tst", "", "", 2, "Runtime error 2: file not found: Test.tst\n"},
      {"one byte short", good.substr(0, good.size() - 1), "", 100,
       "Runtime error 100: disk read error: Test.tst, read 25649 of 25650 bytes\n"},
      {"only the count", good.substr(0, 1), "", 100,
       "Runtime error 100: disk read error: Test.tst, read 0 of 1 byte\n"},
      {"0 questions", no_questions, "", 201,
       "Runtime error 201: range check error: Test.tst, 0 questions in use, 1 to 25 expected\n"},
      {"26 questions", too_many, "", 201,
       "Runtime error 201: range check error: Test.tst, 26 questions in use, 1 to 25 expected\n"},
      {"key mode 3", bad_mode, "", 201,
       "Runtime error 201: range check error: Test.tst, key mode 3, 0 to 2 expected\n"},
      {"a letter for the answer", good, "b\n", 106, "Runtime error 106: invalid numeric format: "},
      {"an answer beyond 16 bits", good, "70000\n", 201, "Runtime error 201: range check error: "},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    if (!c.test_file.empty()) dir.write("Test.tst", c.test_file);
    const auto run = RunKitProgram("quiz", dir.path(), c.input);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.what;
    EXPECT_EQ(run.err.substr(0, c.report.size()), c.report) << c.what << ": " << run.err;
  }
}

TEST(Quiz, RoundTripThroughTheWriter) {
  ScratchDir dir;
  dir.write("q.txt",
            "mode 2\n? Сколько будет 2 + 2?\n1) 3\n2) 4\n3) 5\n= 2\n"
            "? Какой цикл с постусловием?\n1) while\n2) for\n3) repeat\n= 3\n");
  ASSERT_EQ(RunKitTool("quiz_writer", dir.path(), {"q.txt"}).exit_code, 0);
  // Asked in any order, "4" and "repeat" are right and "while" is wrong.
  const auto first = RunKitProgram("quiz", dir.path(), "2\n3\n" + kAfterAnswers);
  // The first run serves only to show which question comes first; 2 and 3 are valid answers to
  // either question, so it never stops to ask again.
  const bool sum_first = first.out.starts_with("Сколько");
  const auto run =
      RunKitProgram("quiz", dir.path(), (sum_first ? "2\n3\n" : "3\n2\n") + kAfterAnswers);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(
      run.out,
      "Сколько будет 2 + 2?\n   1 ) 3\n   2 ) 4\n   3 ) 5\nOTBET... (1/2/3)\n"
      "Какой цикл с постусловием?\n   1 ) while\n   2 ) for\n   3 ) repeat\nOTBET... (1/2/3)\n"
      "   OK...\n2/2       100%");
  const auto wrong =
      RunKitProgram("quiz", dir.path(), (sum_first ? "2\n1\n" : "1\n2\n") + kAfterAnswers);
  EXPECT_TRUE(wrong.out.ends_with("1/2        50%")) << wrong.out;
}

TEST(Quiz, TheDemoTestIsBuiltWithTenQuestions) {
  const std::string demo = std::string(KIT_BIN_DIR) + "/../samples-data/quiz/Test.tst";
  ScratchDir dir;
  // The quiz looks for Test.tst in its working directory, so the demo is copied there.
  std::filesystem::copy_file(demo, dir.path() / "Test.tst");
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "Test.tst"), quiz::kFileBytes);
  std::string input;
  // Master answers make the score full whatever the keys are, so this checks the number of
  // questions and not the demo's right answers.
  for (int i = 0; i < 10; ++i) input += kMaster + "\n";
  const auto run = RunKitProgram("quiz", dir.path(), input + kAfterAnswers);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(run.out.ends_with("   OK...\n10/10       100%")) << run.out;
}

}  // namespace
