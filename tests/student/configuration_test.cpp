// tiva_usr.cfg: a table of files and the path they give, and the paths
// that the copy's command line carries whole or refuses.
#include <gtest/gtest.h>

#include <string>

#include "core/cp866.h"
#include "student/student.h"
#include "support/temp_dir.h"

namespace {

using namespace rtl::literals;

class StudentConfiguration : public kit_test::TempDir {};

// The expected paths fit one rule: from where PATH begins, as many characters are removed as the
// position of the equals sign in the line. In XPATH=ABC that is 6 characters from the second on,
// which leaves XBC; with no equals sign nothing is removed.
TEST_F(StudentConfiguration, LinesGiveThePath) {
  const struct {
    const char* what;
    std::string file;  // the bytes of tiva_usr.cfg
    std::string path;  // PathInst afterwards
  } cases[] = {
      {"a computer's directory", "PATH=F:\\CLASS\\PC00\r\n", "F:\\CLASS\\PC00"},
      {"lowercase, upper-cased", "path=x:\\class\\pc3\r\n", "X:\\CLASS\\PC3"},
      {"Cyrillic letters keep their case", std::string("Path=f:\\класс\\pc1"_cp) + "\r\n",
       std::string("F:\\класс\\PC1"_cp)},
      {"text before the key costs the value as much", "xpath=abc\r\n", "XBC"},
      {"no equals sign: the whole line", "PATHF:\\A\r\n", "PATHF:\\A"},
      {"blank before the equals sign", "PATH =F:\\A\r\n", "F:\\A"},
      {"blank after the equals sign", "PATH= F:\\A\r\n", " F:\\A"},
      {"blanks after the path are dropped", "PATH=F:\\A \t \r\n", "F:\\A"},
      {"blanks alone give no path", "PATH=  \r\n", ""},
      {"nothing after the equals sign", "PATH=\r\n", ""},
      {"a later line wins", "PATH=F:\\A\r\nPATH=F:\\B\r\n", "F:\\B"},
      {"other lines are ignored", "; student computer 3\r\nUSERKOL=12\r\nPATH=F:\\C\r\nX=1\r\n",
       "F:\\C"},
      {"no PATH line", "USERKOL=12\r\n", ""},
      {"empty file", "", ""},
      {"lines ended by LF, the last without", "X=1\nPATH=F:\\D", "F:\\D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The state is global, so without this the path of one case would carry over into those that
    // expect none.
    student::state = {};
    put("tiva_usr.cfg", c.file);
    student::Install();
    EXPECT_EQ(student::state.PathInst.str(), c.path);
  }
}

TEST_F(StudentConfiguration, FindsTheFileInAnyCase) {
  // The name is in capitals here and in small letters in the table above; Install must find both.
  put("TIVA_USR.CFG", "PATH=F:\\E\r\n");
  student::state = {};
  student::Install();
  EXPECT_EQ(student::state.PathInst.str(), "F:\\E");
}

TEST(CommandTail, CopiesThePathsMaterialIntoTheCurrentDirectory) {
  EXPECT_EQ(student::CommandTail("X:\\CLASS\\PC3"), " /C copy X:\\CLASS\\PC3\\v0.dan");
  EXPECT_EQ(student::CommandTail(""), " /C copy \\v0.dan") << "the root of the current drive";
}

// An empty problem means that the path can be used. A blank inside would split it into two
// arguments of the copy, while leading blanks only add to the one before it, and the message
// leaves them out.
TEST(CommandTail, RefusesAPathThatWouldBeSplitOrCut) {
  const std::string blank_after_a(
      std::string_view("Файл TIVA_USR.CFG: пробел внутри пути PATH после \"F:\\A\""_cp));
  const std::string long_path(
      std::string_view("Файл TIVA_USR.CFG: путь PATH длиннее 63 знаков"_cp));
  // "F:\" and 60 letters make 63 characters, the longest path accepted.
  const std::string path63 = "F:\\" + std::string(60, 'A');
  const struct {
    const char* what;
    std::string path;
    std::string problem;
  } cases[] = {
      {"a computer's directory", "F:\\CLASS\\PC00", ""},
      {"no path: the root of the current drive", "", ""},
      {"blanks before it only part it from \"copy\"", "  F:\\A", ""},
      {"a blank inside", "F:\\A B", blank_after_a},
      {"a tab inside, after leading blanks", "  F:\\A\tB", blank_after_a},
      {"a command line of exactly 79 characters", path63, ""},
      {"one character more", path63 + "A", long_path},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(student::PathProblem(c.path), c.problem);
  }
  // 9 characters of " /C copy ", 63 of the path and 7 of "\v0.dan" make 79, which is where the
  // limit of 63 comes from.
  EXPECT_EQ(student::CommandTail(path63).size(), 79u);
}

}  // namespace
