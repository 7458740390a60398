/*
 * Exercises text files with DOS conventions: reading by line, by character and by number, writing
 * with CR LF, and opening in each mode. Most tests put exact bytes in a temporary directory, read
 * them through one TextFile and compare both the values and where the read position ends up, since
 * the next read starts there. Failures come in two forms: the try_ calls return a code, and the
 * others end the process with it.
 */
#include "dos/text_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using TextFileTest = kit_test::TempDir;

// Testing eof before each read means that a final line end adds no empty line: "one\r\ntwo\r\n"
// gives two lines, not three.
std::vector<std::string> ReadAllLines(dos::TextFile& f, std::size_t max_chars = 255) {
  std::vector<std::string> lines;
  while (!f.eof()) lines.push_back(f.read_line(max_chars));
  return lines;
}

struct LinesCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST_F(TextFileTest, EveryLineEndAndCtrlZ) {
  const LinesCase cases[] = {
      {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
      {"LF", "one\ntwo\n", {"one", "two"}},
      {"lone CR", "one\rtwo", {"one", "two"}},
      {"LF then CR is two ends", "one\n\rtwo", {"one", "", "two"}},
      {"empty lines", "one\r\n\r\n\ntwo", {"one", "", "", "two"}},
      {"last line without end", "one\r\ntwo", {"one", "two"}},
      {"Ctrl-Z ends the text", "one\r\ntw\x1Ao\r\nthree\r\n", {"one", "tw"}},
      {"Ctrl-Z after the last line", "one\r\n\x1A", {"one"}},
      {"empty file", "", {}},
      {"code page 866 bytes", "\x80\xa1\xe2\r\n\xf0", {"\x80\xa1\xe2", "\xf0"}},
  };
  for (const auto& c : cases) {
    put("t.txt", c.bytes);
    dos::TextFile f("t.txt");
    f.reset();
    EXPECT_EQ(ReadAllLines(f), c.lines) << c.name;
    EXPECT_TRUE(f.eoln()) << c.name;  // at the end, eoln holds too
    EXPECT_EQ(f.read_line(), "") << c.name;
    f.close();
  }
}

TEST_F(TextFileTest, LongLinesKeepTheirFirstNCharacters) {
  put("t.txt", "abcdefgh\r\nxy\nlonger line\r\n");
  dos::TextFile f("t.txt");
  f.reset();
  // The string's capacity of 3 limits the read, yet the whole line is consumed: "defgh" is
  // dropped, and the next read starts at "xy".
  rtl::ShortString<3> s;
  f.read_line(s);
  EXPECT_EQ(s, "abc");
  f.read_line(s);
  EXPECT_EQ(s, "xy");
  EXPECT_EQ(ReadAllLines(f, 6), std::vector<std::string>{"longer"});
}

TEST_F(TextFileTest, ReadWithoutLineEndLeavesTheRest) {
  put("t.txt", "abcdef\r\ngh");
  dos::TextFile f("t.txt");
  f.reset();
  // read_str stops at its count or before the line end, whichever comes first: 4 of the 6 letters,
  // then the 2 that are left. It does not consume the line end, so a loop that relies on read_str
  // alone would never leave this line.
  EXPECT_EQ(f.read_str(4), "abcd");
  EXPECT_EQ(f.read_str(10), "ef");
  EXPECT_TRUE(f.eoln());
  EXPECT_EQ(f.read_str(10), "");  // a read at the line end stays there
  EXPECT_EQ(f.read_char(), '\r');
  EXPECT_EQ(f.read_char(), '\n');
  EXPECT_EQ(f.read_char(), 'g');
  EXPECT_EQ(f.read_char(), 'h');
  EXPECT_TRUE(f.eof());
  EXPECT_EQ(f.read_char(), '\x1A');
}

struct NumbersCase {
  const char* name;
  std::string bytes;
  std::vector<int> values;  // read one after another
  // A number read stops right after its digits. After the 3 in "3\r\n" the line end is still
  // unread, so eof is false; in "4\r\n" the second read skips that line end, finds no digits,
  // gives 0 and leaves eof true.
  bool eof_after;
};

TEST_F(TextFileTest, WholeNumbersAcrossBlanksLineEndsAndTheEnd) {
  const NumbersCase cases[] = {
      {"blanks and tabs", "1 2\t3", {1, 2, 3}, true},
      {"line ends are blanks", "1\r\n\r\n  2\n3\r\n", {1, 2, 3}, false},
      {"signs", "-5 +7 -32768 32767", {-5, 7, -32768, 32767}, true},
      {"at the end a number reads as 0", "4\r\n", {4, 0, 0}, true},
      {"empty file", "", {0}, true},
      {"only blanks", " \r\n\t ", {0}, true},
      {"Ctrl-Z ends the numbers",
       "12\x1A"
       "34",
       {12, 0},
       true},
      {"a number ends at the line end", "8\r\n9", {8, 9}, true},
  };
  for (const auto& c : cases) {
    put("n.txt", c.bytes);
    dos::TextFile f("n.txt");
    f.reset();
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // 99 is in none of the cases, so an expected 0 proves that the read stored a value.
      std::int16_t v = 99;
      f.read(v);
      EXPECT_EQ(v, c.values[i]) << c.name << ", number " << i + 1;
    }
    EXPECT_EQ(f.eof(), c.eof_after) << c.name;
  }
}

TEST_F(TextFileTest, SeekEofSkipsWhatANumberSkips) {
  const struct {
    const char* name;
    std::string bytes;
    bool at_end;
    int next;  // the number read after it
  } cases[] = {
      {"empty file", "", true, 0},
      {"blank lines and blanks", "\r\n  \t\r\n \n", true, 0},
      {"blanks before Ctrl-Z", "  \r\n\x1A 5", true, 0},
      {"a number after blank lines", "\r\n\r\n  -7 8", false, -7},
  };
  for (const auto& c : cases) {
    put("n.txt", c.bytes);
    dos::TextFile f("n.txt");
    f.reset();
    // seek_eof passes blanks and line ends but stops before a number, so the -7 is still there for
    // the read below. Ctrl-Z counts as the end, so the 5 behind it is not reached and the read
    // gives 0.
    EXPECT_EQ(f.seek_eof(), c.at_end) << c.name;
    int v = 99;
    f.read(v);
    EXPECT_EQ(v, c.next) << c.name;
  }
}

TEST_F(TextFileTest, NumberThenRestOfLine) {
  // Read(n) stops at the blank after the number; ReadLn skips the rest.
  put("n.txt", "3 4 5\r\n6 7\r\n");
  dos::TextFile f("n.txt");
  f.reset();
  int a = 0, b = 0;
  f.read(a);
  EXPECT_FALSE(f.eoln());
  // This drops " 4 5" with its line end, so the next number is the 6 of the second line.
  f.skip_line();
  f.read(b);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 6);
  // Reading the 6 left the blank after it in place, so the rest of the line begins with that
  // blank.
  EXPECT_EQ(f.read_line(), " 7");
}

TEST_F(TextFileTest, BadNumbersStopTheProgramNamingFileAndLine) {
  struct {
    const char* bytes;
    int code;
    const char* report;
  } cases[] = {
      {"\r\n1x 2", 106,
       R"(Runtime error 106: invalid numeric format: n\.txt, line 2: "1x" is not a whole number)"},
      {"-", 106, R"(Runtime error 106: .*line 1: "-" is not a whole number)"},
      {"\r\n\r\n 32768", 201,
       R"(Runtime error 201: range check error: n\.txt, line 3: 32768 is outside -32768\.\.32767)"},
      {"99999999999999999999999", 201, "Runtime error 201: "},
  };
  for (const auto& c : cases) {
    put("n.txt", c.bytes);
    dos::TextFile f("n.txt");
    f.reset();
    std::int16_t v = 0;
    // EXPECT_EXIT runs the read in a child process, so the stop ends the child and the loop goes
    // on.
    EXPECT_EXIT(f.read(v), testing::ExitedWithCode(c.code), c.report) << c.bytes;
  }
}

TEST_F(TextFileTest, WritingEndsLinesInCrLf) {
  dos::TextFile f("out.txt");
  f.rewrite();
  // A width pads on the left: 7 in 3 columns is two blanks and "7", "ab" in 4 is two blanks and
  // "ab", and 2.5 in 5 with one decimal is two blanks and "2.5". Items without a width follow each
  // other directly.
  f.writeln("a", 12, ' ', dos::fmt(7, 3), dos::fmt("ab", 4), dos::fmt_real(2.5, 5, 1));
  f.writeln();
  f.write("end");
  f.close();
  EXPECT_EQ(get("out.txt"), "a12   7  ab  2.5\r\n\r\nend");
}

TEST_F(TextFileTest, AppendGoesBeforeATrailingCtrlZ) {
  put("log.txt", "first\r\n\x1A");
  dos::TextFile f("log.txt");
  f.append();
  f.writeln("second");
  f.close();
  // The old Ctrl-Z has to go, since readers stop at it and would miss the second line.
  EXPECT_EQ(get("log.txt"), "first\r\nsecond\r\n");
}

TEST_F(TextFileTest, RewriteTruncates) {
  put("t.txt", "old contents");
  dos::TextFile f("t.txt");
  f.rewrite();
  f.write("new");
  f.close();
  EXPECT_EQ(get("t.txt"), "new");
}

TEST_F(TextFileTest, FailedOpensAreReportedToTheCaller) {
  std::filesystem::create_directory(dir() / "sub");
  // One variable serves all the cases: a failed open leaves it closed, so it can be assigned
  // another name.
  dos::TextFile f;
  f.assign("missing.txt");
  EXPECT_EQ(f.try_reset(), 2);
  EXPECT_FALSE(f.is_open());
  EXPECT_EQ(f.try_append(), 2);
  f.assign("nodir\\x.txt");
  EXPECT_EQ(f.try_reset(), 3);
  EXPECT_EQ(f.try_rewrite(), 3);
  f.assign("sub");
  EXPECT_EQ(f.try_reset(), 5);
  EXPECT_EQ(f.try_rewrite(), 5);
  f.assign("");
  EXPECT_EQ(f.try_reset(), 2);
}

// The code depends on the file's state: 105 for writing to a file opened for reading, 104 for
// reading one opened for writing, and 103 for using one that was not opened.
TEST_F(TextFileTest, WrongUseStopsWithItsCode) {
  put("t.txt", "x");
  dos::TextFile reading("t.txt");
  reading.reset();
  EXPECT_EXIT(reading.write("y"), testing::ExitedWithCode(105),
              "Runtime error 105: file not open for output: t\\.txt");
  dos::TextFile writing("w.txt");
  writing.rewrite();
  EXPECT_EXIT(writing.read_line(), testing::ExitedWithCode(104),
              "Runtime error 104: file not open for input: w\\.txt");
  dos::TextFile closed("t.txt");
  EXPECT_EXIT(closed.eof(), testing::ExitedWithCode(103), "Runtime error 103: file not open");
  dos::TextFile missing("missing.txt");
  EXPECT_EXIT(missing.reset(), testing::ExitedWithCode(2),
              "Runtime error 2: file not found: missing\\.txt");
}

}  // namespace
