/*
 * Checks the conversion between UTF-8 and code page 866, in _cp literals and at run time,
 * including input that has no counterpart.
 */
#include "core/cp866.h"

#include <gtest/gtest.h>

using namespace rtl::literals;

TEST(Cp866, LiteralsKeepLatinLookAlikes) {
  // A Latin "p" inside a Cyrillic word stays the byte 70h.
  EXPECT_EQ("Алгоpитмы"_cp, std::string_view("\x80\xab\xa3\xae\x70\xa8\xe2\xac\xeb"));
  EXPECT_EQ("Hет"_cp, std::string_view("H\xa5\xe2"));
  EXPECT_EQ("ЁёА█─│┌┐└┘"_cp, std::string_view("\xf0\xf1\x80\xdb\xc4\xb3\xda\xbf\xc0\xd9"));
}

TEST(Cp866, RoundTripOfEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(rtl::to_cp866(rtl::to_utf8(all)), all);
}

TEST(Cp866, UnknownAndBrokenInputBecomesQuestionMarks) {
  EXPECT_EQ(rtl::to_cp866("a€b"), "a?b");
  // D0h opens a two-byte sequence that is cut off here, and one mark replaces it.
  EXPECT_EQ(rtl::to_cp866("a\xd0"), "a?");
}
