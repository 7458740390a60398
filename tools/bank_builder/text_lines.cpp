/*
 * Both splitters walk the content from the front, copying each line out and cutting it off
 * together with its end. Empty content therefore gives no lines, and a final line end adds no
 * empty line after it.
 */
#include "text_lines.h"

#include "core/cp866.h"

namespace bank {

std::vector<std::string> split_source_lines(std::string_view content) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> lines;
  while (!content.empty()) {
    const auto end = content.find('\n');
    std::string_view line = content.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    content.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> split_dos_lines(std::string_view content) {
  content = content.substr(0, content.find('\x1A'));
  std::vector<std::string> lines;
  while (!content.empty()) {
    const auto end = content.find_first_of("\r\n");
    lines.emplace_back(content.substr(0, end));
    if (end == std::string_view::npos) break;
    // The bound is tested before the next byte is read, as a CR may be the last byte. "a\r\nb"
    // loses three bytes here, "a\rb" two.
    const bool crlf = content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n';
    content.remove_prefix(end + (crlf ? 2 : 1));
  }
  return lines;
}

std::string guillemets(std::string_view cp866) {
  return "«" + rtl::to_utf8(cp866) + "»";
}

}  // namespace bank
