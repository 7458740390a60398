#pragma once
// The console's standard text files, Input (the keyboard, line by line
// with echo and Backspace) and Output (the text screen), and the plain
// Write/WriteLn/Read/ReadLn on them. On a terminal the screen is drawn with
// escape sequences; when standard output is not a terminal only the text is
// written (as UTF-8), and when standard input is not a terminal keys and
// lines are read from it as they come.

#include "dos/text_file.h"

namespace crt {

dos::TextFile& Input();
dos::TextFile& Output();

// Writes CP866 text on the screen at the cursor, as Output does: the
// model changes and the current device shows it. Echo of typed lines and
// the output of started programs go this way too.
void WriteToScreen(std::string_view bytes);

template <class... Args>
void Write(const Args&... args) {
  Output().write(args...);
}
template <class... Args>
void WriteLn(const Args&... args) {
  Output().writeln(args...);
}
// ReadLn(s): a line of at most max_chars characters.
inline std::string ReadLine(std::size_t max_chars = 255) {
  return Input().read_line(max_chars);
}
template <std::size_t N>
void ReadLn(rtl::ShortString<N>& into) {
  Input().read_line(into);
}
// ReadLn alone: waits for Enter, the rest of the line is skipped.
inline void ReadLn() {
  Input().skip_line();
}
// Read(n) and ReadLn(n) for whole numbers of the variable's type.
template <class Int>
void Read(Int& value) {
  Input().read(value);
}
template <class Int>
void ReadLn(Int& value) {
  Input().read(value);
  Input().skip_line();
}

}  // namespace crt
