/*
 * Converts text between CP866 and UTF-8 through the table and decoder in the header, one character
 * at a time.
 */
#include "core/cp866.h"

namespace rtl {

// The size of cp picks one to four bytes: U+0410 takes two, C0h | 10h = D0h and 80h | 10h = 90h.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string to_cp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // decode_utf8 moves pos on by at least one byte, so the loop ends; a broken byte also comes
    // out as '?'.
    const int byte = unicode_to_cp866(decode_utf8(utf8, pos));
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

std::string to_utf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (char c : cp866) append_utf8(out, cp866_to_unicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace rtl
