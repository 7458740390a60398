#include "levels_file.h"

#include "topic_checks.h"

namespace bank {

std::string render_levels(const Topic& topic) {
  std::string out;
  for (std::size_t j = 0; j < kMaxProblems; ++j) {
    if (j > 0) out += "\r\n";
    out += std::to_string(j < topic.problems.size() ? topic.problems[j].level : 0);
  }
  return out;
}

std::filesystem::path levels_path(const std::filesystem::path& bank) {
  return bank.parent_path() / "levels" / bank.filename().concat(".sl");
}

}  // namespace bank
