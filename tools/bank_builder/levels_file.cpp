/*
 * Carries a topic's problem levels to its levels file and back, with levels_path as the one rule
 * for where that file stands.
 */
#include "levels_file.h"

#include <fstream>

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

void read_levels(const std::filesystem::path& bank, Topic& topic) {
  std::ifstream in(levels_path(bank));
  std::string value;
  for (Problem& problem : topic.problems) {
    // A missing file and a short one both stop here, and the problems not reached keep the level
    // they had.
    if (!(in >> value)) return;
    if (value.size() == 1 && value[0] >= '0' + kLowestLevel && value[0] <= '0' + kHighestLevel)
      problem.level = value[0] - '0';
  }
}

std::filesystem::path levels_path(const std::filesystem::path& bank) {
  return bank.parent_path() / "levels" / bank.filename().concat(".sl");
}

}  // namespace bank
