// The terminal device as a person meets it, in a tmux pane: the screen is
// drawn, keys of a real terminal are decoded, and the terminal is itself
// again after the program, however the program ends.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
