#pragma once
// Why a tool read a file no further, in the user's language: the reasons
// the platform's bounded reads and text decoding give in English.

#include <cstddef>
#include <cstdio>
#include <string>

#include "dos/bounded_file.h"
#include "dos/text_encoding.h"
#include "translated.h"

namespace catalogue {

// Why dos::ReadAtMost(file, most) refused the file (error kRefusedFile).
inline std::string RefusalReason(const dos::BoundedRead& read, std::size_t most) {
  if (read.not_regular) return tr("not a regular file");
  return Fill(tr_n("larger than %s byte, the most it can hold",
                   "larger than %s bytes, the most it can hold", most),
              std::to_string(most));
}

// "line N: the letter U+XXXX is not in code page 866", for a decoded text
// with a foreign letter.
inline std::string ForeignLetterReason(const dos::DecodedText& decoded) {
  char letter[16];
  std::snprintf(letter, sizeof letter, "U+%04X", static_cast<unsigned>(decoded.foreign_letter));
  return Say("line %s: the letter %s is not in code page 866", std::to_string(decoded.foreign_line),
             std::string(letter));
}

}  // namespace catalogue
