#pragma once
// The readable source of a quiz test, a UTF-8 text file:
//
//   # a comment line; blank lines are skipped
//   mode 1                  key mode 0, 1 or 2 (0 when not given), before the questions
//   ? the question text
//   1) the first answer
//   2) the second answer
//   3) the third answer
//   = 2                     the number of the right answer
//
// Every text is turned into code page 866 and must fit in 255 characters.

#include <string>
#include <string_view>
#include <vector>

#include "quiz_file.h"

namespace quiz {

struct SourceError {
  int line = 0;  // 1-based; 0 for the file as a whole
  std::string message;
};

struct ParsedSource {
  TestFile test;                    // complete only when errors is empty
  std::vector<SourceError> errors;  // in line order
};

ParsedSource ParseQuizSource(std::string_view utf8_text);

}  // namespace quiz
