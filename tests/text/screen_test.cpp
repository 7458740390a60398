/*
 * Drives the crt window, cursor, colour and write calls and checks three results: the rows and
 * cursor on the screen, the attribute stored with each cell, and the bytes passed to the console
 * device. Layout cases share one table and start from a new SetUp; the other tests make their
 * calls directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "support/fake_console.h"
#include "text/console_io.h"
#include "text/crt.h"

namespace {

using namespace rtl::literals;
using ScreenTest = kit_test::ConsoleTest;

// Rows beyond the end of `rows` are not compared, so an empty list checks the cursor alone.
struct ScreenCase {
  const char* name;
  std::function<void()> draw;
  std::vector<std::string> rows;  // rows 1.. of the screen
  int where_x, where_y;           // cursor in window coordinates
};

TEST_F(ScreenTest, WritingWrapsAndScrollsWithinTheWindow) {
  const ScreenCase cases[] = {
      {"line ends", [] { crt::Write("ab\bc\r\nd\r\n\nxy\rz"); }, {"ac", "d", "", "zy"}, 2, 4},
      {"wrap at the window's edge",
       [] {
         crt::Window(1, 1, 5, 3);
         crt::Write("abcdefg");
       },
       {"abcde", "fg"},
       3,
       2},
      {"scroll inside a window only",
       [] {
         crt::Write("#########\r\n#########\r\n#########");
         crt::Window(2, 1, 4, 2);
         // The window is three columns by two rows: "cc" needs a third row, so "aaa" scrolls out
         // while the columns around it stay.
         crt::Write("aaabbbcc");
       },
       {"#bbb#####", "#cc #####", "#########"},
       3,
       2},
      {"the last line scrolls the screen",
       [] {
         crt::GotoXY(1, 25);
         crt::Write("x\r\ny");
       },
       {},
       2,
       25},
      {"GotoXY outside the window is ignored",
       [] {
         crt::Window(10, 5, 20, 10);
         // The window has 11 columns, so 12 and 0 are refused and the star lands at screen column
         // 10+3-1 = 12, row 6.
         crt::GotoXY(3, 2);
         crt::GotoXY(12, 1);
         crt::GotoXY(0, 1);
         crt::Write("*");
       },
       {"", "", "", "", "", "           *"},
       4,
       2},
      {"an impossible window is ignored",
       [] {
         crt::Window(5, 5, 4, 10);
         crt::Window(1, 1, 81, 25);
         crt::GotoXY(70, 20);
       },
       {},
       70,
       20},
      {"ClrEol and ClrScr stay in the window",
       [] {
         crt::Write("0123456789");
         crt::Window(3, 1, 6, 2);
         crt::GotoXY(2, 1);
         crt::ClrEol();
         // The second line end scrolls the window, which also blanks the "2" that ClrEol left in
         // column 3.
         crt::Write("\r\n\r\n");
         crt::Window(1, 1, 80, 25);
         crt::Write("row");
       },
       {"row   6789"},
       4,
       1},
  };
  for (const auto& c : cases) {
    // Without this, a case would inherit the previous one's window, text and cursor.
    SetUp();
    c.draw();
    for (std::size_t y = 0; y < c.rows.size(); ++y) EXPECT_EQ(Row(y + 1), c.rows[y]) << c.name;
    EXPECT_EQ(crt::WhereX(), c.where_x) << c.name;
    EXPECT_EQ(crt::WhereY(), c.where_y) << c.name;
  }
}

TEST_F(ScreenTest, ScrollingOffTheLastLine) {
  crt::Write("top\r\n");
  crt::GotoXY(1, 25);
  crt::Write("bottom\r\n");
  EXPECT_EQ(Row(24), "bottom");
  EXPECT_EQ(Row(25), "");
  EXPECT_EQ(Row(1), "");  // "top" went off the screen
}

TEST_F(ScreenTest, ColoursGoIntoTheAttributeOfNewText) {
  crt::TextColor(14);
  crt::TextBackground(1);
  crt::Write("a");
  crt::TextColor(4 + 128);  // blinking red
  crt::TextBackground(9);   // backgrounds have eight colours: 9 is 1
  crt::Write("b");
  const auto& s = crt::Screen();
  // Background in the high four bits, text in the low: 1*16+14.
  EXPECT_EQ(s.cells[0][0].attr, 0x1E);
  EXPECT_EQ(s.cells[0][1].attr, 0x94);
  crt::TextBackground(3);
  crt::ClrScr();
  // Blink outlives the background change: 128+3*16+4.
  EXPECT_EQ(s.cells[0][0].attr, 0xB4);
  EXPECT_EQ(s.cells[24][79].attr, 0xB4);
  EXPECT_EQ(crt::WhereX(), 1);
  EXPECT_EQ(crt::WhereY(), 1);
}

TEST_F(ScreenTest, TheDeviceSeesTheTextAsWritten) {
  crt::WriteLn("Hи"_cp, 42);
  // The literal is split so that "42" isn't read as part of the hex escape.
  EXPECT_EQ(console.written,
            "H\xa8"
            "42\r\n");
}

}  // namespace
