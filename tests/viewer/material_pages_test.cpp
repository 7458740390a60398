// The paging rules of the material viewers, as a table of file lengths,
// keys and the page that results.

#include "toolkit/viewer/material_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace {

using Pages = tiva::MaterialPages;

// "3..21" for a page showing lines 3 to 21, "43..43 +20" for line 43 and
// 20 empty lines, "+21" for an empty page.
std::string Describe(const Pages& pages) {
  // Only the first and the last line with text are named, so a gap between them would show as a
  // count of empty lines and not by its place. Taking substr(1) drops the "L" that write_lines
  // puts before each number.
  std::string first, last;
  int empty = 0;
  for (const std::string& line : pages.lines()) {
    if (line.empty()) {
      ++empty;
      continue;
    }
    if (first.empty()) first = line.substr(1);
    last = line.substr(1);
  }
  std::string text = first.empty() ? "" : first + ".." + last;
  if (empty > 0) text += (text.empty() ? "+" : " +") + std::to_string(empty);
  return text;
}

class MaterialPaging : public kit_test::TempDir {
 protected:
  void write_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "L" + std::to_string(i) + "\r\n";
    put("v0.dan", text);
  }
};

TEST_F(MaterialPaging, PagesByTheRules) {
  // A page holds 21 lines, and a move that would show no text is ignored. With 42 lines the second
  // PgDn stays on 22..42; with 43 the third stays on 43..43, so one PgUp then returns to 22..42.
  struct Case {
    int lines;
    std::string keys;  // n PgDn, p PgUp, d Down, u Up, s the same page again
    std::string page;
    // The count includes the empty lines that fill the page, so it is the page's first line plus
    // 20: 43 + 20 = 63 for a file of 43 lines.
    int lines_read;
  } cases[] = {
      {0, "", "+21", 21},          {5, "", "1..5 +16", 21},    {5, "n", "1..5 +16", 21},
      {5, "p", "1..5 +16", 21},    {21, "n", "1..21", 21},     {42, "n", "22..42", 42},
      {42, "nn", "22..42", 42},    {42, "np", "1..21", 21},    {43, "nn", "43..43 +20", 63},
      {43, "nnp", "22..42", 42},   {43, "nnnp", "22..42", 42}, {100, "nnnp", "43..63", 63},
      {100, "nnns", "64..84", 84}, {30, "d", "2..22", 22},     {30, "dd", "3..23", 23},
      {30, "ddu", "2..22", 22},    {30, "u", "1..21", 21},     {30, "du", "1..21", 21},
      {21, "d", "1..21", 21},      {22, "dd", "2..22", 22},    {30, "nu", "21..30 +11", 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines, keys \"" + c.keys + "\"");
    write_lines(c.lines);
    Pages pages("v0.dan");
    for (char key : c.keys) {
      switch (key) {
        case 'n':
          pages.next_page();
          break;
        case 'p':
          pages.previous_page();
          break;
        case 'd':
          pages.line_down();
          break;
        case 'u':
          pages.line_up();
          break;
        case 's':
          pages.same_page();
          break;
      }
    }
    EXPECT_EQ(Describe(pages), c.page);
    EXPECT_EQ(pages.lines_read(), c.lines_read);
  }
}

// The 20 characters past the limit are dropped and do not spill into the next line; a line of
// exactly 80 stays whole.
TEST_F(MaterialPaging, CutsLongLinesAt80) {
  put("v0.dan", std::string(100, 'x') + "\r\n" + std::string(80, 'y') + "\r\n");
  Pages pages("v0.dan");
  EXPECT_EQ(pages.lines()[0], std::string(80, 'x'));
  EXPECT_EQ(pages.lines()[1], std::string(80, 'y'));
}

// The constructor alone must end the process, so the statement runs in a child process whose exit
// code and error output are checked.
TEST_F(MaterialPaging, MissingFileStopsWithFileNotFound) {
  EXPECT_EXIT(Pages("v0.dan"), testing::ExitedWithCode(2), "v0.dan");
}

}  // namespace
