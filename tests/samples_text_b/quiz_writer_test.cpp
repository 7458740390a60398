// The quiz file writer through its binary: the checks of the source, and the
// layout of the file it writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "quiz_file.h"
#include "quiz_key.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

using kit_test::RunKitTool;
using kit_test::ScratchDir;

std::string Question(const std::string& text, int right) {
  return "? " + text + "\n1) one\n2) two\n3) three\n= " + std::to_string(right) + "\n";
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

struct BadSource {
  const char* what;
  std::string source;
  std::string report;  // what the writer says before "Test.tst: not written"
};

TEST(QuizWriter, ReportsBadSourceWithFileAndLineAndWritesNothing) {
  const BadSource cases[] = {
      {"26 questions", Repeat(Question("Q", 1), 26),
       "q.txt:126: more than 25 questions; a test holds at most 25\n"},
      {"256 characters", Question(Repeat("ж", 256), 1),
       "q.txt:1: the question is 256 characters long; at most 255 fit\n"},
      {"missing answer", "? Q\n1) a\n2) b\n= 1\n", "q.txt:1: the question has no answer 3\n"},
      {"right answer 4", "? Q\n1) a\n2) b\n3) c\n= 4\n",
       "q.txt:5: the right answer must be 1, 2 or 3, not \"4\"\n"},
      {"right answer missing", "? Q\n1) a\n2) b\n3) c\n? R\n",
       "q.txt:1: the question has no right answer (= 1, = 2 or = 3)\n"
       "q.txt:5: the question has no answer 1\n"
       "q.txt:5: the question has no answer 2\n"
       "q.txt:5: the question has no answer 3\n"
       "q.txt:5: the question has no right answer (= 1, = 2 or = 3)\n"},
      {"answer 4", "? Q\n1) a\n2) b\n4) c\n= 1\n",
       "q.txt:1: the question has no answer 3\n"
       "q.txt:4: a question has answers 1) to 3) only\n"},
      {"no code page 866 form", "? Q\n1) 5 €\n2) b\n3) c\n= 1\n",
       "q.txt:2: answer 1 has the character € (U+20AC), which code page 866 lacks\n"},
      {"code page 866, checked as UTF-8 is", "? \x91\xE2\xE0\xAE\xAA\xA0\n1)\n2) b\n3) c\n= 1\n",
       "q.txt:2: answer 1 is empty\n"},
      {"empty answer", "? Q\n1)\n2) b\n3) c\n= 1\n", "q.txt:2: answer 1 is empty\n"},
      {"mode 3", "mode 3\n" + Question("Q", 1), "q.txt:1: the mode must be 0, 1 or 2\n"},
      {"mode after a question", Question("Q", 1) + "mode 1\n",
       "q.txt:6: the mode must come before the first question\n"},
      {"stray line", "# note\nQ without a mark\n" + Question("Q", 1),
       "q.txt:2: not a question (?), an answer (1), 2), 3)), a right answer (=), a mode or a "
       "comment (#)\n"},
      {"no question", "# nothing yet\n\n", "q.txt: the file holds no question\n"},
      {"empty file", "", "q.txt: the file holds no question\n"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    dir.write("q.txt", c.source);
    // An earlier test file stands in the way, to show that a bad source leaves it as it was.
    dir.write("Test.tst", "the old test");
    const auto run = RunKitTool("quiz_writer", dir.path(), {"q.txt", "Test.tst"});
    EXPECT_EQ(run.exit_code, 1) << c.what;
    EXPECT_EQ(run.err, c.report + "Test.tst: not written\n") << c.what;
    EXPECT_EQ(dir.read("Test.tst"), "the old test") << c.what;
    // Just q.txt and Test.tst: no temporary file may stay behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << c.what;
  }
}

TEST(QuizWriter, ReportsAMissingSourceAndAnUnwritableTestFile) {
  ScratchDir dir;
  // Without a second argument the writer's output goes to Test.tst.
  auto run = RunKitTool("quiz_writer", dir.path(), {"none.txt"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "none.txt: cannot be read\n");
  EXPECT_FALSE(dir.exists("Test.tst"));

  dir.write("q.txt", Question("Q", 1));
  // The directory "no" does not exist, so the source passes its checks and only the writing fails.
  run = RunKitTool("quiz_writer", dir.path(), {"q.txt", "no/Test.tst"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, "no/Test.tst: cannot be written: No such file or directory\n");
}

TEST(QuizWriter, WritesTheFileLayoutWithTheKeysOfTheRightAnswers) {
  ScratchDir dir;
  const std::string longest(255, 'x');
  // Mixes what the writer must take in its stride: a byte order mark, CR LF, empty lines, blanks
  // around the question, no blank after "2)", and an answer of exactly the longest length.
  dir.write("q.txt",
            "\xEF\xBB\xBF# with a byte order mark and CR LF\r\nmode 2\r\n\r\n"
            "?  Что такое байт?  \r\n1) бит\r\n2)восемь бит\r\n3) " +
                longest + "\r\n= 2\r\n" + Question("Второй", 3));
  const auto run = RunKitTool("quiz_writer", dir.path(), {"q.txt"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string file = dir.read("Test.tst");
  // 2 header bytes and 25 records of 1026 bytes, whatever number of questions is in use.
  ASSERT_EQ(file.size(), 25652u);
  EXPECT_EQ(file.substr(0, 2), std::string("\x02\x02", 2));
  // A record is four text fields of 256 bytes, the question and its three answers, then a key of 2
  // bytes: 4 * 256 + 2 = 1026. Slots count from 0 here.
  const auto record = [&](int slot) { return file.substr(2 + 1026 * slot, 1026); };
  const auto text = [&](int slot, int field) {
    const std::string r = record(slot);
    // The first byte of a field is the length of its text. Without the cast a length of 255 would
    // turn negative where char is signed, and the longest answer would be read wrongly.
    return r.substr(256 * field + 1, static_cast<unsigned char>(r[256 * field]));
  };
  const auto key = [&](int slot) {
    const std::string r = record(slot);
    // The key follows the four fields, at 4 * 256 = 1024, low byte first.
    return static_cast<unsigned char>(r[1024]) | static_cast<unsigned char>(r[1025]) << 8;
  };
  // One byte a character in code page 866, without the blanks that stood around the question in
  // the source.
  EXPECT_EQ(text(0, 0), "\x97\xe2\xae \xe2\xa0\xaa\xae\xa5 \xa1\xa0\xa9\xe2?");
  EXPECT_EQ(text(0, 1), "\xa1\xa8\xe2");
  EXPECT_EQ(text(0, 2), "\xa2\xae\xe1\xa5\xac\xec \xa1\xa8\xe2");
  EXPECT_EQ(text(0, 3), longest);
  EXPECT_EQ(key(0), quiz::AnswerKey(2, 2));
  EXPECT_EQ(key(1), quiz::AnswerKey(2, 3));
  // A slot not in use is all zero bytes.
  EXPECT_EQ(record(2), std::string(1026, '\0'));
  EXPECT_EQ(file.substr(2 + 1026 * 25), "");
}

TEST(QuizKeys, EveryModeGivesTheThreeAnswersDifferentKeys) {
  // The file carries only the key, so two answers sharing one could not be told apart.
  for (int mode = 0; mode < quiz::kKeyModes; ++mode) {
    EXPECT_NE(quiz::AnswerKey(mode, 1), quiz::AnswerKey(mode, 2)) << mode;
    EXPECT_NE(quiz::AnswerKey(mode, 1), quiz::AnswerKey(mode, 3)) << mode;
    EXPECT_NE(quiz::AnswerKey(mode, 2), quiz::AnswerKey(mode, 3)) << mode;
    EXPECT_NE(quiz::AnswerKey(mode, 1), quiz::kDefaultMasterAnswer) << mode;
  }
}

}  // namespace
