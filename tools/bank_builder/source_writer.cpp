/*
 * Turns a topic held in code page 866 back into UTF-8 text, one file per problem, with every line
 * ended by a lone LF.
 */
#include "source_writer.h"

#include "core/cp866.h"

namespace bank {

std::vector<FileContent> render_source(const Topic& topic) {
  std::vector<FileContent> files;
  for (std::size_t j = 0; j < topic.problems.size(); ++j) {
    const Problem& problem = topic.problems[j];
    // Index 8 gives "09.txt" and index 9 gives "10.txt".
    const std::string name = (j < 9 ? "0" : "") + std::to_string(j + 1) + ".txt";
    std::string content = rtl::to_utf8(problem.name.text) + "\n";
    // Level 0 means unknown, so no heading is written.
    if (problem.level > 0)
      content += std::string(kLevelHeading) + "\n" + std::to_string(problem.level) + "\n";
    for (int s = 0; s < kSectionCount; ++s) {
      content += std::string(kHeadings[s]) + "\n";
      for (const TextLine& line : problem.sections[s]) content += rtl::to_utf8(line.text) + "\n";
    }
    files.emplace_back(name, std::move(content));
  }
  return files;
}

}  // namespace bank
