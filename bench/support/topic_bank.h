#pragma once
// A topic of the problem bank for benchmarks, in the current directory:
// topic 1 of 24 problems, each of seven sections of `lines` lines of
// `line_chars` letters, named "Problem J" followed by `name_tail`.

#include <fstream>
#include <string>
#include <string_view>

namespace bench_support {

inline void WriteTopicBank(int lines, int line_chars, std::string_view name_tail = {}) {
  std::ofstream catalogue("a1.kat", std::ios::binary), names("a1.naz", std::ios::binary),
      text("a1.txt", std::ios::binary);
  int line = 1;
  for (int j = 1; j <= 24; ++j) {
    for (int s = 1; s <= 7; ++s) catalogue << line + (s - 1) * lines << ' ';
    catalogue << line + 7 * lines - 1 << "\r\n";
    names << "Problem " << j << name_tail << "\r\n";
    for (int i = 0; i < 7 * lines; ++i)
      text << std::string(line_chars, static_cast<char>('a' + i % 26)) << "\r\n";
    line += 7 * lines;
  }
}

}  // namespace bench_support
