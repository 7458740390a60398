#pragma once
// The classroom's files are DOS text: code page 866, every line ended by
// CR LF. The kit's sources and what a person types are UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace classroom {

// The CP866 bytes of a UTF-8 text. A character that CP866 lacks is a
// BadArguments naming `what` (an option, a file).
std::string ToCp866(std::string_view utf8, std::string_view what);

// The lines, each followed by `line_end`.
std::string JoinLines(const std::vector<std::string>& lines, std::string_view line_end);

// A UTF-8 text as DOS text.
std::string DosText(std::string_view utf8, std::string_view what);

}  // namespace classroom
