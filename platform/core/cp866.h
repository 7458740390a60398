#pragma once
// Code page 866: the one character set inside every program of the kit.
// Files, strings and glyph indices hold CP866 bytes; only the terminal and
// the tools that read UTF-8 sources convert, through the functions here.
// Source literals are written in UTF-8 and turned into their exact CP866
// bytes at compile time with the _cp suffix: "Алгоpитмы"_cp. A character
// that CP866 cannot hold makes the literal fail to compile.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// Unicode code points of bytes 80h..FFh; bytes below 80h are ASCII.
inline constexpr std::array<char32_t, 128> kCp866High = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

constexpr char32_t cp866_to_unicode(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : kCp866High[byte - 0x80];
}

// The CP866 byte of a code point, or -1 when the code page has none.
constexpr int unicode_to_cp866(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kCp866High.size(); ++i)
    if (kCp866High[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

// Decodes one UTF-8 sequence starting at text[pos]; advances pos. A broken
// sequence yields U+FFFD and consumes one byte.
constexpr char32_t decode_utf8(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
  if (extra < 0 || pos + extra >= text.size()) {
    ++pos;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? b0 : b0 & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

// UTF-8 to CP866; characters the code page lacks become '?'.
std::string to_cp866(std::string_view utf8);
// CP866 to UTF-8.
std::string to_utf8(std::string_view cp866);
// Appends the UTF-8 form of one code point.
void append_utf8(std::string& out, char32_t cp);

namespace detail {
template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  consteval Utf8Literal(const char (&in)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = in[i];
  }
};

template <std::size_t N>
struct Cp866Bytes {
  char bytes[N]{};
  std::size_t size = 0;
};

template <Utf8Literal L>
consteval auto convert_literal() {
  Cp866Bytes<sizeof(L.text)> out;
  std::string_view in(L.text, sizeof(L.text) - 1);
  std::size_t pos = 0;
  while (pos < in.size()) {
    const int byte = unicode_to_cp866(decode_utf8(in, pos));
    if (byte < 0) throw "character not in code page 866";
    out.bytes[out.size++] = static_cast<char>(byte);
  }
  return out;
}

template <Utf8Literal L>
inline constexpr auto kLiteral = convert_literal<L>();
}  // namespace detail

namespace literals {
// "Текст"_cp: the CP866 bytes of a UTF-8 source literal, made at compile time.
template <detail::Utf8Literal L>
consteval std::string_view operator""_cp() {
  return {detail::kLiteral<L>.bytes, detail::kLiteral<L>.size};
}
}  // namespace literals

}  // namespace rtl
