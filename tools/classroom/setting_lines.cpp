#include "setting_lines.h"

#include "core/strings.h"

namespace classroom {
namespace {

// Where the value of a line that sets `name` starts, past its "=";
// npos for any other line.
std::size_t ValueStart(std::string_view line, std::string_view name) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string_view::npos || rtl::UpCaseLatin(line.substr(i, name.size())) != name)
    return std::string_view::npos;
  i = line.find_first_not_of(" \t", i + name.size());
  if (i == std::string_view::npos || line[i] != '=') return std::string_view::npos;
  return i + 1;
}

// The index of the last line that sets `name`, or lines.size().
std::size_t LastLineOf(const std::vector<std::string>& lines, std::string_view name) {
  const std::string upper = rtl::UpCaseLatin(name);
  for (std::size_t i = lines.size(); i-- > 0;)
    if (ValueStart(lines[i], upper) != std::string_view::npos) return i;
  return lines.size();
}

}  // namespace

std::optional<std::string> SettingValue(const std::vector<std::string>& lines,
                                        std::string_view name) {
  const std::size_t i = LastLineOf(lines, name);
  if (i == lines.size()) return std::nullopt;
  return lines[i].substr(ValueStart(lines[i], rtl::UpCaseLatin(name)));
}

std::optional<std::string> SetSetting(std::vector<std::string>& lines, std::string_view name,
                                      std::string_view value) {
  const std::optional<std::string> old = SettingValue(lines, name);
  const std::string line = std::string(name) + "=" + std::string(value);
  const std::size_t i = LastLineOf(lines, name);
  if (i == lines.size())
    lines.push_back(line);
  else
    lines[i] = line;
  return old;
}

}  // namespace classroom
