/*
 * Tells whether the bytes of an edited file are UTF-8 or code page 866, and converts them both
 * ways. DecodeEditedText runs through the bytes one code point at a time and falls back to the
 * bytes as they came at the first sequence that is not well formed. The encoding it reports is
 * what EncodeEditedText needs to write the text back the same way.
 */
#include "dos/text_encoding.h"

#include <cstdio>

#include "core/cp866.h"
#include "core/translated.h"

namespace dos {
namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

// The code point of the well-formed UTF-8 sequence at text[pos] (no
// overlong form, no surrogate, nothing past U+10FFFF), advancing pos; -1
// when there is none there.
long TakeCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    return -1;
  }
  // The lead byte and its continuation bytes must all be there: with two bytes left and extra = 2
  // the sequence is cut short, and the loop below would read past the end.
  if (text.size() - pos <= static_cast<std::size_t>(extra)) return -1;
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (next & 0x3F);
  }
  // C3 A9 gives (3 << 6) | 0x29 = 0xE9, which passes; C0 80 gives 0, below the least value 0x80 of
  // a two-byte form, and is refused as overlong.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  pos += extra + 1;
  return static_cast<long>(cp);
}

}  // namespace

DecodedText DecodeEditedText(std::string_view bytes) {
  DecodedText decoded;
  const bool marked = bytes.substr(0, kMark.size()) == kMark;
  const std::string_view text = marked ? bytes.substr(kMark.size()) : bytes;
  bool beyond_ascii = false;
  std::string converted;
  converted.reserve(text.size());
  long line = 1;
  for (std::size_t pos = 0; pos < text.size();) {
    const long cp = TakeCodePoint(text, pos);
    if (cp < 0) return {std::string(bytes)};  // not UTF-8: the bytes are the code page's own
    if (cp >= 0x80) beyond_ascii = true;
    const int byte = rtl::unicode_to_cp866(static_cast<char32_t>(cp));
    if (byte < 0 && decoded.foreign_line == 0) {
      decoded.foreign_line = line;
      decoded.foreign_letter = static_cast<char32_t>(cp);
    }
    if (cp == '\n') ++line;
    converted += byte < 0 ? '?' : static_cast<char>(byte);
  }
  // Pure ASCII is the same in both encodings, so without a mark it counts as code page 866.
  if (!beyond_ascii && !marked) return {std::string(bytes)};
  decoded.cp866 = std::move(converted);
  decoded.encoding = marked ? TextEncoding::kUtf8WithMark : TextEncoding::kUtf8;
  return decoded;
}

std::string ForeignLetterReason(const DecodedText& decoded) {
  char letter[16];
  std::snprintf(letter, sizeof letter, "U+%04X", static_cast<unsigned>(decoded.foreign_letter));
  return rtl::Say("line %s: the letter %s is not in code page 866",
                  std::to_string(decoded.foreign_line), std::string(letter));
}

// Adds no byte-order mark, even for kUtf8WithMark: text goes out in pieces, and the mark belongs
// before the first one only.
std::string EncodeEditedText(std::string_view cp866, TextEncoding encoding) {
  if (encoding == TextEncoding::kCp866) return std::string(cp866);
  return rtl::to_utf8(cp866);
}

}  // namespace dos
