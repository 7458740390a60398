/*
 * Collects what a set-up did and prints it grouped by kind. Add files each name under its kind,
 * AddRuns shortens long runs before passing them to Add, and Print wraps the result. Kinds come
 * out in the order they were first added.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>

namespace classroom {

void Report::Add(const std::string& what, const std::string& name) {
  auto line =
      std::find_if(lines_.begin(), lines_.end(), [&](const auto& l) { return l.first == what; });
  if (line == lines_.end()) line = lines_.insert(lines_.end(), {what, {}});
  line->second.push_back(name);
}

void Report::AddRuns(const std::vector<std::pair<std::string, std::string>>& what_and_name) {
  for (std::size_t start = 0, end = 0; start < what_and_name.size(); start = end) {
    const std::string& what = what_and_name[start].first;
    for (end = start + 1; end < what_and_name.size() && what_and_name[end].first == what;) ++end;
    if (what.empty()) continue;
    // Three names, PC00 to PC02, become "PC00 … PC02"; two are told singly. Only neighbours count
    // as a run, so another outcome between them splits it.
    if (end - start >= 3) {
      Add(what, what_and_name[start].second + " … " + what_and_name[end - 1].second);
      continue;
    }
    for (std::size_t i = start; i < end; ++i) Add(what, what_and_name[i].second);
  }
}

void Report::Print() const {
  std::printf("%s\n", heading_.c_str());
  constexpr std::size_t kWidth = 78;
  for (const auto& [what, names] : lines_) {
    std::string text = "  " + what + ":";
    std::size_t column = text.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string item = names[i] + (i + 1 < names.size() ? "," : "");
      // A name too long for any line stays on the line it starts, since a fresh line has column 3
      // and wrapping again would leave it blank. Widths are counted in bytes.
      if (column + 1 + item.size() > kWidth && column > 4) {
        text += "\n   ";
        column = 3;
      }
      text += " " + item;
      column += 1 + item.size();
    }
    std::printf("%s\n", text.c_str());
  }
}

}  // namespace classroom
