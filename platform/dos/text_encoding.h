#pragma once
// The encoding of a text file that a person edits (a configuration, a topic
// list, a group file, a program's input). The programs hold code page 866;
// an editor of today saves UTF-8. A file is taken as UTF-8 when it is valid
// UTF-8 with at least one letter beyond ASCII, and as code page 866
// otherwise: a text of code page 866 in Russian is never valid UTF-8 in
// practice, since its letters make byte sequences UTF-8 does not allow. A
// byte-order mark before UTF-8 text is kept apart and written back.

#include <string>
#include <string_view>

namespace dos {

enum class TextEncoding { kCp866, kUtf8, kUtf8WithMark };

struct DecodedText {
  std::string cp866;  // the text in code page 866
  TextEncoding encoding = TextEncoding::kCp866;
  // The first UTF-8 letter that code page 866 lacks (it became '?') and its
  // line, from 1; 0 when every letter has its byte.
  long foreign_line = 0;
  char32_t foreign_letter = 0;  // that letter
};

DecodedText DecodeEditedText(std::string_view bytes);

// "line 3: the letter U+00E9 is not in code page 866", for a decoded text
// with a foreign letter, in the user's language.
std::string ForeignLetterReason(const DecodedText& decoded);

// `cp866` as a file of `encoding` holds it.
std::string EncodeEditedText(std::string_view cp866, TextEncoding encoding);

}  // namespace dos
