// The platform as a person meets it: a program run from a shell with its
// output piped, its keys piped in, and its runtime errors reported.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using RuntimeTest = kit_test::TempDir;
using kit_test::RunProgram;

// PROBE must come from the build as a string literal. Keep its directory part: the COMSPEC test
// builds the expected interpreter path from it as plain text.
const std::string kProbe = PROBE;
// Tests compare this with the whole of standard error, so the newline and the program name in
// front must match too.
const std::string kEnded = "runtime_probe: input ended while the program waited for a key\n";

TEST_F(RuntimeTest, Cp866FileGoesToAPipeAsUtf8Text) {
  // "Привет, мир" and a box line in code page 866, with DOS line ends.
  put("hello.txt", "\x8f\xe0\xa8\xa2\xa5\xe2, \xac\xa8\xe0\r\n\xda\xc4\xbf\r\n\r\nend\x1A junk");
  // The file is stored as hello.txt and asked for in capitals, so the lookup must ignore case.
  // Byte 1A ends the text, which is why " junk" is not expected although "end" is.
  const auto ran = RunProgram(kProbe, {"show", "HELLO.TXT"});
  EXPECT_EQ(ran.exit_code, 0);
  EXPECT_EQ(ran.out, "Привет, мир\n┌─┐\n\nend\n");
  // A pipe must get plain text, with no terminal escape sequences for colour or cursor.
  EXPECT_EQ(ran.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(ran.err, "");
}

TEST_F(RuntimeTest, RuntimeErrorsGiveTheirCodeAndALineNamingTheCause) {
  const struct {
    std::vector<std::string> args;
    int code;
    std::string report;
  } cases[] = {
      {{"show", "missing.txt"}, 2, "Runtime error 2: file not found: missing.txt\n"},
      {{"show", "nodir\\x.txt"}, 3, "Runtime error 3: path not found: nodir\\x.txt\n"},
      {{"show", "F:\\x.txt"}, 3, "Runtime error 3: path not found: F:\\x.txt\n"},
      {{"badnumber"},
       106,
       "Runtime error 106: invalid numeric format: bad.txt, line 2: \"x4\" is not a whole "
       "number\n"},
      {{"shortread"}, 100, "Runtime error 100: disk read error: short.bin, read 3 of 8 bytes\n"},
      {{"div"}, 200, "Runtime error 200: division by zero\n"},
      {{"range"}, 201, "Runtime error 201: range check error: 25 outside 1..24\n"},
  };
  for (const auto& c : cases) {
    const auto ran = RunProgram(kProbe, c.args);
    EXPECT_EQ(ran.exit_code, c.code) << c.args[0];
    EXPECT_EQ(ran.err, c.report) << c.args[0];
    EXPECT_EQ(ran.out, "") << c.args[0];
  }
}

// A kill part-way through writing a file: the program carries on to its
// next wait, then its exit hooks remove the unfinished file and it ends by
// the signal, with the status a shell shows for it.
TEST_F(RuntimeTest, AStopSignalRunsTheExitHooksAtTheNextWait) {
  put("out.txt", "old");
  const auto ran = RunProgram(kProbe, {"stopped"});
  EXPECT_EQ(ran.exit_code, 128 + SIGTERM);
  // The signal arrives before this line is written, yet the line appears: the stop takes effect in
  // the Delay that follows, so "not reached" is never written.
  EXPECT_EQ(ran.out, "still here\n");
  EXPECT_EQ(get("out.txt"), "old");
  // Counts the directory entries; out.txt alone gives 1, and a leftover temporary file would make
  // it 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir()), {}), 1)
      << "no unfinished file";
}

TEST_F(RuntimeTest, PipedLinesAreReadWithoutEchoAndTheirEndEndsTheProgram) {
  // CR LF, a lone LF and a lone CR each end one line. The backspace takes back the x, leaving
  // "yz", and "last" counts as a line without any line end.
  const auto ran = RunProgram(kProbe, {"lines"}, kit_test::WithInput("abc\r\nдва\n\nx\byz\rlast"));
  EXPECT_EQ(ran.out, "[abc]\n[два]\n[]\n[yz]\n[last]\n");
  EXPECT_EQ(ran.exit_code, 0);
  EXPECT_EQ(ran.err, kEnded);
}

TEST_F(RuntimeTest, PipedNumbersSkipBlankLinesAndStopOnText) {
  const auto ran = RunProgram(kProbe, {"numbers"}, kit_test::WithInput("5\n\n   -7 12\nx\n"));
  EXPECT_EQ(ran.out, "5\n-7\n12\n");
  EXPECT_EQ(ran.exit_code, 106);
  EXPECT_EQ(ran.err,
            "Runtime error 106: invalid numeric format: standard input, line 4: \"x\" is not a "
            "whole number\n");
}

TEST_F(RuntimeTest, PipedKeysArriveAsCp866BytesWithEnterFor13) {
  // CR LF gives a single 13, as does LF alone. Ж takes two bytes in UTF-8 but arrives as the one
  // byte 134.
  const auto ran = RunProgram(kProbe, {"keys"}, kit_test::WithInput("a\r\nЖ\n\x1b"));
  EXPECT_EQ(ran.out, "97\n13\n134\n13\n27\n");
  EXPECT_EQ(ran.err, kEnded);
}

TEST_F(RuntimeTest, PollingForKeysEndsWhenThePipeIsUsedUp) {
  // The probe's polling loop has no exit of its own, so a used-up pipe that merely meant "no key
  // yet" would hang this run.
  const auto ran = RunProgram(kProbe, {"poll"}, kit_test::WithInput("ab"));
  EXPECT_EQ(ran.out, "key 97\nkey 98\n");
  EXPECT_EQ(ran.exit_code, 0);
  EXPECT_EQ(ran.err, kEnded);
}

TEST_F(RuntimeTest, TheVirtualClockMovesOnlyWhenTheProgramWaits) {
  // Five minutes pass on the virtual clock, which starts at 0, so the reading equals the delay
  // exactly.
  const auto ran =
      RunProgram(kProbe, {"delay", "300000"}, kit_test::WithEnv("TIVA_CLOCK", "virtual"));
  EXPECT_EQ(ran.out, "300000\n");
  const auto bad = RunProgram(kProbe, {"delay", "1"}, kit_test::WithEnv("TIVA_CLOCK", "virtaul"));
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_EQ(bad.err, "TIVA_CLOCK=virtaul: expected real, virtual or virtual@HH:MM:SS\n");
}

TEST_F(RuntimeTest, TheVirtualClockKeepsTheTimeOfDay) {
  // Without a time the day starts at 08:00. 23:59:59 plus 1.5 s passes midnight, and 3723010 ms is
  // 1 h 2 min 3 s and 10 ms, shown as one hundredth.
  const struct {
    const char* setting;
    const char* wait_ms;
    const char* time;
  } cases[] = {
      {"virtual", "0", "08:00:00.00\n"},
      {"virtual@23:59:59", "1500", "00:00:00.50\n"},
      {"virtual@12:30:00", "3723010", "13:32:03.01\n"},
  };
  for (const auto& c : cases) {
    const auto ran =
        RunProgram(kProbe, {"time", c.wait_ms}, kit_test::WithEnv("TIVA_CLOCK", c.setting));
    EXPECT_EQ(ran.out, c.time) << c.setting;
  }
}

TEST_F(RuntimeTest, AFixedSeedRepeatsTheRandomNumbers) {
  const auto first = RunProgram(kProbe, {"random"}, kit_test::WithEnv("TIVA_SEED", "42"));
  const auto again = RunProgram(kProbe, {"random"}, kit_test::WithEnv("TIVA_SEED", "42"));
  const auto other = RunProgram(kProbe, {"random"}, kit_test::WithEnv("TIVA_SEED", "43"));
  EXPECT_EQ(first.out, again.out);
  EXPECT_NE(first.out, other.out);
  const auto bad = RunProgram(kProbe, {"random"}, kit_test::WithEnv("TIVA_SEED", "x"));
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_EQ(bad.err, "TIVA_SEED=x: expected a whole number 0..4294967295\n");
}

TEST_F(RuntimeTest, ExecSplitsTheTailAndNeverUsesAShell) {
  // Blanks and tabs separate the words and leading ones are dropped. The first word, args, picks
  // the inner probe's command; quotes, $ and > reach it as ordinary characters.
  const auto ran = RunProgram(kProbe, {"exec", kProbe, "  args a;b  $HOME\t'q' `x` >out"});
  EXPECT_EQ(ran.out, "[a;b]\n[$HOME]\n['q']\n[`x`]\n[>out]\nDosError 0 DosExitCode 0\n");
  // A shell would have taken >out as a redirection and created this file.
  EXPECT_FALSE(std::filesystem::exists(dir() / "out"));
}

TEST_F(RuntimeTest, ExecReportsWhatHappened) {
  put("plain.txt", "not a program");
  const struct {
    std::string program, tail, out;
  } cases[] = {
      // The started program's output and its exit code.
      {kProbe, "div", "Runtime error 200: division by zero\nDosError 0 DosExitCode 200\n"},
      {"missing.exe", "", "DosError 2 DosExitCode 0\n"},
      {"nodir\\x.exe", "", "DosError 3 DosExitCode 0\n"},
      {"plain.txt", "", "DosError 8 DosExitCode 0\n"},
  };
  for (const auto& c : cases) {
    // DosError tells whether the program could be started, DosExitCode how it ended. The inner
    // probe's error report is expected in standard output here, ahead of the outer probe's own
    // line.
    const auto ran = RunProgram(kProbe, {"exec", c.program, c.tail});
    EXPECT_EQ(ran.out, c.out) << c.program;
  }
}

TEST_F(RuntimeTest, ComspecNamesTheKitsInterpreterUnlessSet) {
  // An empty COMSPEC counts as unset, and the lower-case name must find the same variable.
  const auto unset = RunProgram(kProbe, {"env", "comspec"}, kit_test::WithEnv("COMSPEC", ""));
  EXPECT_EQ(unset.out, std::filesystem::path(kProbe).parent_path().string() + "/tiva_command\n");
  const auto set = RunProgram(kProbe, {"env", "COMSPEC"}, kit_test::WithEnv("COMSPEC", "/bin/x"));
  EXPECT_EQ(set.out, "/bin/x\n");
}

}  // namespace
