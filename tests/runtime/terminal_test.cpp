// The terminal device as a person meets it, in a tmux pane: the screen is
// drawn, keys of a real terminal are decoded, and the terminal is itself
// again after the program, however the program ends.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/temp_dir.h"
#include "support/tmux_session.h"

namespace {

const std::string kProbe = PROBE;

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kit_test::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(term.wait_for("$"));
  }
  // The shell's terminal after the program: line editing and echo are on.
  void ExpectTerminalRestored() {
    term.line("stty -a | tr ' ' '\\n' | grep -x -e icanon -e echo -e icrnl | tr '\\n' +; echo");
    EXPECT_TRUE(term.wait_for("icrnl+icanon+echo+")) << term.screen();
  }
  kit_test::TmuxSession term;
};

TEST_F(TerminalTest, ScreenKeysAndLineInput) {
  term.line(kProbe + " screen; echo rc=$?");
  ASSERT_TRUE(term.wait_for("Esc -"));
  term.keys("Up F1 F10 Home PPage DC");
  ASSERT_TRUE(term.wait_for("extended 83"));
  const std::string keys = term.screen();
  for (const char* code :
       {"extended 72", "extended 59", "extended 68", "extended 71", "extended 73"})
    EXPECT_NE(keys.find(code), std::string::npos) << code << "\n" << keys;
  term.type("ж");
  ASSERT_TRUE(term.wait_for("key 166"));
  term.keys("Escape");
  ASSERT_TRUE(term.wait_for("Введите строку:"));
  term.type("abc");
  term.keys("BSpace");
  term.type("Dё");
  term.keys("Enter");
  ASSERT_TRUE(term.wait_for("rc=0"));
  EXPECT_NE(term.screen().find("Строка: [abDё] WhereX 16"), std::string::npos) << term.screen();
  ExpectTerminalRestored();
}

TEST_F(TerminalTest, TextRunningDownTheScreenScrolls) {
  // Forty numbers on a 25-line screen, drawn on the terminal while the
  // keys come from a pipe: the last 24 stay, in order.
  term.line("seq 1 40 | " + kProbe + " numbers 2>/dev/null; echo rc=$?");
  ASSERT_TRUE(term.wait_for("rc=0"));
  const std::string screen = term.screen();
  EXPECT_NE(screen.find("17\n18\n19"), std::string::npos) << screen;
  EXPECT_NE(screen.find("39\n40\n"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("\n16\n"), std::string::npos) << screen;
}

TEST_F(TerminalTest, RestoredAfterARuntimeError) {
  term.line(kProbe + " numbers; echo rc=$?");
  term.line("12");
  ASSERT_TRUE(term.wait_for("12"));
  term.line("x");
  ASSERT_TRUE(term.wait_for("rc=106"));
  EXPECT_NE(term.screen().find("Runtime error 106: invalid numeric format"), std::string::npos);
  ExpectTerminalRestored();
}

// Ctrl-C is taken up at the program's next wait; one that never waits
// ends all the same, a moment later, with the terminal restored.
TEST_F(TerminalTest, ABusyProgramEndsOnCtrlC) {
  term.line(kProbe + " busy");
  ASSERT_TRUE(term.wait_for("busy"));
  term.keys("C-c");
  term.line("echo rc=$?");
  ASSERT_TRUE(term.wait_for("rc=130"));
  ExpectTerminalRestored();
}

TEST_F(TerminalTest, LinesTypedBeforeTheProgramStartsAreRead) {
  // Typed while the shell still waits for `sleep`, on the terminal's own
  // line rules: each Enter still ends a line for the program.
  term.line("sleep 1; " + kProbe + " numbers; echo rc=$?");
  term.line("12");
  term.line("x");
  ASSERT_TRUE(term.wait_for("rc=106"));
  EXPECT_NE(term.screen().find("line 2: \"x\" is not a"), std::string::npos) << term.screen();
}

TEST_F(TerminalTest, RestoredAfterCtrlC) {
  term.line(kProbe + " keys");
  term.type("a");
  ASSERT_TRUE(term.wait_for("97"));
  term.keys("C-c");
  term.line("echo rc=$?");  // the shell drops the rest of a line that Ctrl-C ended
  ASSERT_TRUE(term.wait_for("rc=130"));
  ExpectTerminalRestored();
}

// A terminal smaller than the 80 x 25 screen: the program says so on
// standard error before its first picture, goes on, and says it again at
// the end, below the picture that covered the first note.
class SmallTerminalTest : public kit_test::TempDirOf<TerminalTest> {};

TEST_F(SmallTerminalTest, SaysTheScreenIsCutAndGoesOn) {
  const std::string note =
      "runtime_probe: the terminal has 60 columns and 20 lines; the 80 x 25 text screen is shown "
      "cut\n";
  const std::string notes = (dir() / "notes").string();
  term.line("stty cols 60 rows 20; " + kProbe + " numbers 2>" + notes + "; echo rc=$?");
  term.line("12");
  ASSERT_TRUE(term.wait_for("12"));
  // The terminal may echo the typed line before the program has started:
  // its note comes when it draws.
  std::string first_notes = get("notes");
  for (int i = 0; i < 500 && !first_notes.ends_with('\n'); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    first_notes = get("notes");
  }
  EXPECT_EQ(first_notes, note) << "at the start";
  term.line("x");
  ASSERT_TRUE(term.wait_for("rc=106"));
  EXPECT_EQ(get("notes").rfind(note + note, 0), 0u) << get("notes");

  // On the terminal the second note stays below the picture.
  put("line.txt", "a line\r\n");
  term.line("stty cols 60 rows 20; " + kProbe + " show " + (dir() / "line.txt").string() +
            "; echo rc=$?");
  ASSERT_TRUE(term.wait_for("rc=0"));
  EXPECT_NE(term.screen().find("runtime_probe: the terminal has 60 columns"), std::string::npos)
      << term.screen();
}

}  // namespace
