#pragma once
// The string operations the programs use, with the platform's rules:
// positions are 1-based, out-of-range arguments are clipped, not errors.

#include <limits>
#include <string>
#include <string_view>

#include "core/short_string.h"

namespace rtl {

// Position of the first occurrence of sub in text, or 0.
int Pos(std::string_view sub, std::string_view text);

// Up to count characters of text from position index.
std::string Copy(std::string_view text, long index, long count);

// Removes up to count characters from position index.
void Delete(std::string& text, long index, long count);
template <std::size_t N>
void Delete(ShortString<N>& text, long index, long count) {
  std::string s(text.view());
  Delete(s, index, count);
  text = s;
}

// Upper case of a Latin letter a..z; every other byte is returned as it is.
char UpCase(char c);
std::string UpCaseLatin(std::string_view text);

// Decimal text of a number, right-aligned in a field of width characters
// (a narrower field never cuts the number).
std::string Str(long long value, int width = 0);

// A real number written as the platform's Write(x:width:decimals) does:
// rounded half away from zero to the given decimals, right-aligned in width characters.
std::string StrReal(double value, int width, int decimals);

// Text to number: leading blanks are skipped; the rest must be a whole
// decimal number with an optional sign, nothing after it. On success code
// is 0; otherwise value is 0 and code is the 1-based position of the first
// character that is not part of the number (1 for an empty text). A number
// outside lo..hi fails at its last digit.
long long ValRange(std::string_view text, long long lo, long long hi, int& code);

template <class Int>
void Val(std::string_view text, Int& value, int& code) {
  value = static_cast<Int>(
      ValRange(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), code));
}

}  // namespace rtl
