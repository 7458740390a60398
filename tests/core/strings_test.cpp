/*
 * Checks the fixed-capacity string and the Pascal-style text routines, whose positions count from
 * 1. The Val tables for both integer widths go through one template, which compares the value and
 * the error code of each row.
 */
#include "core/strings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/short_string.h"

TEST(ShortString, AssignmentKeepsTheFirstNCharacters) {
  rtl::ShortString<3> s = "abcdef";
  EXPECT_EQ(s, "abc");
  s += "x";
  EXPECT_EQ(s, "abc");
  EXPECT_EQ(s.at(3), 'c');
}

TEST(Strings, PosCopyDeleteUpCase) {
  EXPECT_EQ(rtl::Pos("KOL", "USERKOL=5"), 5);
  EXPECT_EQ(rtl::Pos("X", "abc"), 0);
  EXPECT_EQ(rtl::Copy("abcdef", 2, 3), "bcd");
  EXPECT_EQ(rtl::Copy("abc", 3, 10), "c");
  EXPECT_EQ(rtl::Copy("abc", 5, 1), "");
  std::string s = "USERKOL=12";
  rtl::Delete(s, 1, 8);
  EXPECT_EQ(s, "12");
  EXPECT_EQ(rtl::UpCaseLatin("path=f:\\\xa0\xa1"), "PATH=F:\\\xa0\xa1");  // Cyrillic а, б stay
}

// The code is 0 on success, otherwise the position of the character that stopped the parse: 2 for
// "1x", 5 for the digit that takes "32768" out of range. Text that ends too early gives its length
// plus one, so "" gives 1 and "-" gives 2.
struct ValCase {
  const char* text;
  long long value;
  int code;
};

// Val of each case into an Int that held another value before.
template <class Int, std::size_t N>
void ExpectVal(const ValCase (&cases)[N]) {
  for (const auto& c : cases) {
    // No row expects 99, so the rows with value 0 prove that a failed Val overwrites the variable.
    Int v = 99;
    int code = -1;
    rtl::Val(c.text, v, code);
    EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    EXPECT_EQ(code, c.code) << '"' << c.text << '"';
  }
}

TEST(Strings, ValOfSixteenBitIntegers) {
  const ValCase cases[] = {
      {"12", 12, 0}, {" 12", 12, 0}, {"12 ", 0, 3},       {"1x", 0, 2},          {"", 0, 1},
      {"-5", -5, 0}, {"+7", 7, 0},   {"32767", 32767, 0}, {"-32768", -32768, 0}, {"32768", 0, 5},
      {"-", 0, 2},   {"   ", 0, 4},
  };
  ExpectVal<std::int16_t>(cases);
}

TEST(Strings, ValOfSixtyFourBitIntegersUpToTheirLimits) {
  const ValCase cases[] = {
      {"9223372036854775807", 9223372036854775807LL, 0},
      {"-9223372036854775808", std::numeric_limits<long long>::min(), 0},
      {"999999999999999999", 999999999999999999LL, 0},
      {"9223372036854775808", 0, 19},
      {"-9223372036854775809", 0, 20},
      {"99999999999999999999", 0, 19},
  };
  ExpectVal<std::int64_t>(cases);
}

TEST(Strings, NumbersToText) {
  EXPECT_EQ(rtl::Str(42), "42");
  EXPECT_EQ(rtl::Str(42, 5), "   42");
  EXPECT_EQ(rtl::Str(-123456, 3), "-123456");
  EXPECT_EQ(rtl::StrReal(66.666, 5, 0), "   67");
  // An exact half rounds up here; rounding to the even neighbour would give 62.
  EXPECT_EQ(rtl::StrReal(62.5, 5, 0), "   63");
  EXPECT_EQ(rtl::StrReal(100, 5, 0), "  100");
}
