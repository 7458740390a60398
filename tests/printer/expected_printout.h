#pragma once
// What the printer receives for a material: sheets of 50 material lines,
// each after its header (an empty line, the page number between dashes or
// 31 blanks, an empty line, on the first sheet the topic's title line, an
// empty line) and followed by a form feed line; every line ends in CR LF.

#include <optional>
#include <string>
#include <vector>

namespace kit_test {

// The material's lines as the printer reads them, from a DOS text.
inline std::vector<std::string> MaterialLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// The first `sheets` sheets of the material (all when -1), numbered from
// `first_number` or not numbered; `title` is the topic's "N.Name".
inline std::string Printout(const std::vector<std::string>& material,
                            std::optional<int> first_number, const std::string& title,
                            int sheets = -1) {
  constexpr std::size_t kSheetLines = 50;
  std::string printed;
  std::size_t next = 0;
  for (int sheet = 0; sheets < 0 || sheet < sheets; ++sheet) {
    printed += "\r\n";
    printed += first_number
                   ? std::string(27, ' ') + "- " + std::to_string(*first_number + sheet) + " -"
                   : std::string(31, ' ');
    printed += "\r\n\r\n";
    if (sheet == 0) printed += std::string(20, ' ') + title + "\r\n";
    printed += "\r\n";
    // At least one line, an empty one past the end.
    do {
      printed += (next < material.size() ? material[next].substr(0, 80) : "") + "\r\n";
      ++next;
    } while (next % kSheetLines != 0 && next < material.size());
    printed += "\f\r\n";
    if (next >= material.size()) break;
  }
  return printed;
}

}  // namespace kit_test
