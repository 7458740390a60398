#pragma once
// Whether a process has ended: it is no more, or only a zombie waiting for
// its parent. A test checks so that a program ended what it started.

#include <sys/types.h>

#include <fstream>
#include <iterator>
#include <string>

namespace kit_test {

inline bool ProcessGone(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The state follows the name, which is in brackets and may hold blanks.
  const auto after_name = stat.rfind(')');
  return stat.empty() ||
         (after_name != std::string::npos && stat.compare(after_name + 2, 1, "Z") == 0);
}

}  // namespace kit_test
