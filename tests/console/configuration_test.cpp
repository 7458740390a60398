// The configuration file: a table of files and the values they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "core/cp866.h"
#include "support/temp_dir.h"
#include "toolkit/state.h"

namespace {

using namespace rtl::literals;

// Runs Install over small configuration files and checks what it leaves in the global state. Each
// table row holds the bytes of one file and the values expected from it. The loop resets the
// state, writes the row's file as tiva.cfg, calls Install and compares field by field. Two further
// tests cover a letter that stops the program and a file name in capitals.
struct ConfigCase {
  const char* what;
  std::string file;  // the bytes of tiva.cfg
  // The defaults from here down are what a file without the key gives, so a row lists its values
  // only up to the last one that differs. Rows are filled by position: a new field in the middle
  // would shift them all.
  int user_kol = 0;
  std::string subj = "";
  std::string autor = "";
  std::string path_inst = "";
  int time_delay = 300;
};

std::string Utf8(std::string_view cp866) {
  return rtl::to_utf8(cp866);
}

const std::vector<ConfigCase>& Cases() {
  // Literals with _cp are code page 866, the others plain UTF-8 or ASCII. A \x escape swallows
  // every hex digit after it: the byte order mark can stand right before USERKOL, but before
  // AUTHOR the literal would have to be split.
  static const std::vector<ConfigCase> cases = {
      {"no keys at all", "; a classroom\r\nNOTHING=1\r\n"},
      {"empty file", ""},
      {"lowercase key", "userkol=12\r\n", 12},
      {"blanks around the equals sign", "UserKol = 12\r\n", 12},
      {"blank after the equals sign", "USERKOL= 12\r\n", 12},
      {"blanks after the number", "USERKOL=12  \r\n", 12},
      {"only blanks", "USERKOL=  \r\n", 0},
      {"not a number", "USERKOL=twelve\r\n", 0},
      {"beyond 16 bits", "USERKOL=99999\r\n", 0},
      {"key without equals sign", "USERKOL 12\r\n", 0},
      {"key inside a line", "REM USERKOL=4\r\n", 0},
      {"subject", std::string("SUBJECT=Информатика"_cp) + "\r\n", 0, "по Информатике"},
      {"blank before the subject", std::string("SUBJECT= Информатика"_cp) + "\r\n", 0,
       "по  Информатике"},
      {"two-word subject", std::string("subject=Русский язык"_cp) + "\r\n", 0, "по Русскому языку"},
      {"author in capitals", "AUTHOR=Ivanov\r\n", 0, "", "IVANOV"},
      {"Cyrillic letters keep their case", std::string("Author=Петров a.b."_cp) + "\r\n", 0, "",
       "Петров A.B."},
      {"TIME found in the author's value", "AUTHOR=TIMER\r\n", 0, "", "TIMER", "", 0},
      {"path of computer 00", "PATH=F:\\CLASS\\PC00\r\n", 0, "", "", "F:\\CLASS\\PC"},
      {"path in lowercase", "path=f:\\class\\pc00\r\n", 0, "", "", "F:\\CLASS\\PC"},
      {"path of two characters", "PATH=00\r\n", 0, "", "", ""},
      {"path of one character", "PATH=0\r\n", 0, "", "", ""},
      {"time", "TIME=60\r\n", 0, "", "", "", 60},
      {"time with blanks after it", "TIME=300 \r\n", 0, "", "", "", 300},
      {"time not a number", "TIME=5 min\r\n", 0, "", "", "", 0},
      {"last line without line end", "TIME=45", 0, "", "", "", 45},
      {"lines ended by LF", "USERKOL=3\nTIME=7\n", 3, "", "", "", 7},
      {"later line wins", "USERKOL=3\r\nUSERKOL=5\r\n", 5},
      {"saved in UTF-8", "SUBJECT=Информатика\r\nAuthor=Петров a.b.\r\n", 0, "по Информатике",
       "Петров A.B."},
      {"saved in UTF-8 with a byte order mark", "\xEF\xBB\xBFUSERKOL=4\r\nSUBJECT=Физика\r\n", 4,
       "по Физике"},
      {"every key in any order",
       std::string("time=120\r\npath=c:\\net\\st01\r\nAUTHOR=Kit 2\r\nSUBJECT=История"_cp) +
           "\r\nUSERKOL=16\r\n",
       16, "по Истории", "KIT 2", "C:\\NET\\ST", 120},
  };
  return cases;
}

class ConfigurationTest : public kit_test::TempDir {
 protected:
  void SetUp() override {
    TempDir::SetUp();
    // The state is global and would otherwise carry values over from an earlier test.
    tiva::ResetState();
  }
};

TEST_F(ConfigurationTest, LinesGiveTheirValues) {
  for (const ConfigCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    // All rows run in one test, so SetUp does not come between them; without this a row could pass
    // on the values of the row before.
    tiva::ResetState();
    // No row expects 1, so a value left untouched shows up as a failure.
    tiva::state.TimeDelay = 1;  // Install itself starts it at 300
    put("tiva.cfg", c.file);
    tiva::Install();
    EXPECT_EQ(tiva::state.User_Kol, c.user_kol);
    EXPECT_EQ(Utf8(tiva::state.subj.view()), c.subj);
    EXPECT_EQ(Utf8(tiva::state.Autor.view()), c.autor);
    // Compared without conversion, as the paths in the table are plain ASCII.
    EXPECT_EQ(tiva::state.PathInst.view(), c.path_inst);
    EXPECT_EQ(tiva::state.TimeDelay, c.time_delay);
  }
}

// A UTF-8 file with a letter that the console cannot show is refused with
// its name and line, where it would show a question mark.
TEST_F(ConfigurationTest, AUtf8LetterOutsideCodePage866StopsTheConsole) {
  put("tiva.cfg", "USERKOL=3\r\nAUTHOR=José\r\n");
  // Install ends the process, so it runs in a child process, and the text is a regular expression
  // matched against its standard error; hence the escaped plus sign.
  EXPECT_EXIT(tiva::Install(), testing::ExitedWithCode(100),
              "tiva.cfg, line 2: the letter U\\+00E9 is not in code page 866");
}

TEST_F(ConfigurationTest, FileNameInAnyCase) {
  put("TIVA.CFG", "USERKOL=7\r\n");
  tiva::Install();
  EXPECT_EQ(tiva::state.User_Kol, 7);
}

}  // namespace
