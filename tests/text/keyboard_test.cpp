#include "text/keyboard.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>

#include "dos/clock.h"
#include "support/fake_console.h"
#include "text/console_io.h"
#include "text/crt.h"

namespace {

// The whole test program runs on the virtual clock.
const int kVirtualClock = ::setenv("TIVA_CLOCK", "virtual", 1);

using KeyboardTest = kit_test::ConsoleTest;
namespace key = crt::key;

TEST_F(KeyboardTest, TheQueueHoldsFifteenKeys) {
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(crt::PushChar('a' + i));
  EXPECT_FALSE(crt::PushChar('z'));
  EXPECT_EQ(crt::QueuedKeys(), 15);
  EXPECT_EQ(crt::ReadKey(), 'a');
  EXPECT_TRUE(crt::PushChar('z'));
  crt::FlushKeyboard();
  EXPECT_EQ(crt::QueuedKeys(), 0);
}

TEST_F(KeyboardTest, ExtendedKeysReadAsZeroThenTheirCode) {
  crt::PushExtended(key::kUp);
  crt::PushChar(key::kEsc);
  EXPECT_EQ(crt::ReadKey(), 0);
  EXPECT_TRUE(crt::KeyPressed());  // the code is still waiting
  EXPECT_EQ(crt::ReadKey(), key::kUp);
  EXPECT_EQ(crt::ReadKey(), key::kEsc);
  // Emptying the buffer drops a half-read extended key too.
  crt::PushExtended(key::kF1);
  EXPECT_EQ(crt::ReadKey(), 0);
  crt::FlushKeyboard();
  console.type("x");
  EXPECT_EQ(crt::ReadKey(), 'x');
}

TEST_F(KeyboardTest, AnEmptyPollLetsVirtualTimePass) {
  console.input_open = true;
  const auto start = dos::NowMs();
  // A loop that waits for a key or for two seconds, as a screen saver's.
  int polls = 0;
  while (dos::NowMs() - start < 2000 && !crt::KeyPressed()) ++polls;
  EXPECT_EQ(polls, 2000);
  crt::Delay(1500);
  EXPECT_EQ(dos::NowMs(), start + 3500);
}

TEST_F(KeyboardTest, LineInputEditsWithBackspaceAndEchoes) {
  console.type("12\b3");
  console.extended(key::kLeft);  // extended keys do nothing in a line
  console.type(
      "\x1b"
      "4\r");
  rtl::ShortString<10> line;
  crt::ReadLn(line);
  EXPECT_EQ(line, "134");
  EXPECT_EQ(Row(1), "134");
  EXPECT_EQ(crt::WhereY(), 2);
  EXPECT_EQ(console.written, "12\b \b34\r\n");
}

TEST_F(KeyboardTest, PipedLinesAreNotEchoed) {
  console.echoes = false;
  console.type("abc\r");
  EXPECT_EQ(crt::ReadLine(), "abc");
  EXPECT_EQ(console.written, "");
}

TEST_F(KeyboardTest, NumbersFromTheKeyboardWaitPastEmptyLines) {
  console.type("\r   \r 42  17\r9\r");
  std::int16_t a = 0, b = 0;
  crt::ReadLn(a);  // the rest of the line, 17, is skipped
  crt::Read(b);
  EXPECT_EQ(a, 42);
  EXPECT_EQ(b, 9);
}

TEST_F(KeyboardTest, ALastLineWithoutEnterIsStillALine) {
  console.type("7");
  EXPECT_EQ(crt::ReadLine(), "7");
}

}  // namespace
