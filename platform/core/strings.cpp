/*
 * Searches, cuts and converts strings, turning 1-based positions into the 0-based ones of the
 * standard library. The functions share no state; ValRange does the checked parsing for Val in the
 * header, whatever the integer type.
 */
#include "core/strings.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace rtl {

int Pos(std::string_view sub, std::string_view text) {
  // find would report an empty sub at the start, which would become 1 instead of 0.
  if (sub.empty()) return 0;
  const auto at = text.find(sub);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Copy(std::string_view text, long index, long count) {
  // A low index moves to 1 without shortening count: Copy("abc", -1, 2) gives "ab".
  if (index < 1) index = 1;
  if (count <= 0 || index > static_cast<long>(text.size())) return {};
  return std::string(text.substr(index - 1, count));
}

void Delete(std::string& text, long index, long count) {
  if (index < 1 || count <= 0 || index > static_cast<long>(text.size())) return;
  text.erase(index - 1, count);
}

char UpCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpCaseLatin(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpCase(c);
  return out;
}

std::string Str(long long value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

std::string StrReal(double value, int width, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounded here because printf may take an exact half to the even digit: 2.5 with no decimals
  // would print as 2, not 3.
  const double rounded = std::round(value * scale) / scale;
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, rounded);
  return buffer;
}

long long ValRange(std::string_view text, long long lo, long long hi, int& code) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t first_digit = i;
  // The magnitude is unsigned, so that it holds that of the smallest value.
  constexpr unsigned long long kMaxMagnitude =
      static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + 1;
  unsigned long long magnitude = 0;
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const unsigned digit = static_cast<unsigned>(text[i] - '0');
    // Tested before multiplying, so magnitude cannot overflow; 9223372036854775808 passes only
    // after a minus sign.
    const bool fits = magnitude <= (kMaxMagnitude - digit) / 10 &&
                      (negative || magnitude * 10 + digit < kMaxMagnitude);
    if (fits) {
      magnitude = magnitude * 10 + digit;
      value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    }
    // Checked at each digit: "3000" with hi 255 stops at 300 and gives code 3.
    if (!fits || value < lo || value > hi) {
      code = static_cast<int>(i) + 1;
      return 0;
    }
  }
  // No digits or a leftover character: "" gives 1, "-" gives 2 and "12x" gives 3.
  if (i == first_digit || i < text.size()) {
    code = static_cast<int>(i) + 1;
    return 0;
  }
  code = 0;
  return value;
}

}  // namespace rtl
