#include "window_message.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "translated.h"

namespace classroom {
namespace {

constexpr std::size_t kLineChars = 76;  // of the 80 a screen row holds, a margin kept
constexpr int kMargin = 16, kLineHeight = 16;

// The words of `text` in lines of at most kLineChars; a word longer than
// a line, such as a long folder, is cut across lines.
std::vector<std::string> Wrapped(std::string_view text) {
  std::vector<std::string> lines(1);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    std::string_view word = text.substr(pos, end - pos);
    pos = end + 1;
    while (!word.empty()) {
      std::string& line = lines.back();
      const std::size_t needed = word.size() + (line.empty() ? 0 : 1);
      if (line.size() + needed <= kLineChars) {
        if (!line.empty()) line += ' ';
        line += word;
        break;
      }
      if (line.empty()) {
        line = word.substr(0, kLineChars);
        word.remove_prefix(kLineChars);
      }
      lines.emplace_back();
    }
  }
  return lines;
}

}  // namespace

void ShowInWindow(std::string_view message) {
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(driver, mode, "");
  if (graph::GraphResult() != graph::grOk) return;
  graph::SetColor(graph::White);
  int y = kMargin;
  for (const std::string& line : Wrapped(rtl::to_cp866(message))) {
    graph::OutTextXY(kMargin, y, line);
    y += kLineHeight;
  }
  graph::OutTextXY(kMargin, y + kLineHeight,
                   rtl::to_cp866(catalogue::tr("Press a key to close this window.")));
  crt::ReadKey();
  graph::CloseGraph();
}

}  // namespace classroom
