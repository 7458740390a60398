/*
 * Converts UTF-8 text to code page 866 and gives its lines the ends DOS expects, failing on the
 * first character the code page lacks.
 */
#include "dos_text.h"

#include "core/cp866.h"
#include "failure.h"
#include "text_lines.h"

namespace classroom {

std::string ToCp866(std::string_view utf8, std::string_view what) {
  std::string cp866;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    // decode_utf8 moves pos past the character, so start to pos spans its bytes for the message.
    const int byte = rtl::unicode_to_cp866(rtl::decode_utf8(utf8, pos));
    if (byte < 0)
      throw BadArguments(
          Say("%s: \"%s\" is not a character of code page 866, which the kit's files use", what,
              utf8.substr(start, pos - start)));
    cp866 += static_cast<char>(byte);
  }
  return cp866;
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view line_end) {
  std::string text;
  for (const auto& line : lines) text += line + std::string(line_end);
  return text;
}

std::string DosText(std::string_view utf8, std::string_view what) {
  // "a" LF "b" becomes "a" CR LF "b" CR LF.
  return JoinLines(bank::split_source_lines(ToCp866(utf8, what)), "\r\n");
}

}  // namespace classroom
