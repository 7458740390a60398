// Text to number (Val in core/strings.h) for every whole number range: a
// number it accepts lies in the range and reads back from its own text; a
// refused one gives 0 and the position of a character of the text.
#include <cstdint>
#include <limits>

#include "core/strings.h"
#include "support/fuzz_support.h"

namespace {

void Check(std::string_view text, long long lo, long long hi) {
  int code = -1;
  const long long value = rtl::ValRange(text, lo, hi, code);
  if (code == 0) {
    if (value < lo || value > hi) __builtin_trap();
    int again = -1;
    if (rtl::ValRange(rtl::Str(value), lo, hi, again) != value || again != 0) __builtin_trap();
  } else if (value != 0 || code < 1 || static_cast<std::size_t>(code) > text.size() + 1) {
    __builtin_trap();
  }
}

template <class Int>
void Check(std::string_view text) {
  Check(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = kit_fuzz::Text(data, size);
  Check<std::int8_t>(text);
  Check<std::uint8_t>(text);
  Check<std::int16_t>(text);
  Check<std::uint16_t>(text);
  Check<std::int32_t>(text);
  Check<std::int64_t>(text);
  return 0;
}
