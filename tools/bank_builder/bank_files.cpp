/*
 * Turns a topic into the contents of its three bank files; the catalogue's line numbers follow
 * from the section lengths, in the order in which the text is written.
 */
#include "bank_files.h"

namespace bank {

std::array<CatalogueLine, 24> catalogue_of(const Topic& topic) {
  std::array<CatalogueLine, 24> catalogue{};
  long next = 1;  // the text line the next section starts on
  for (std::size_t j = 0; j < catalogue.size(); ++j) {
    CatalogueLine& numbers = catalogue[j];
    for (int s = 0; s < kSectionCount; ++s) {
      numbers[s] = next;
      if (j < topic.problems.size())
        next += static_cast<long>(topic.problems[j].sections[s].size());
    }
    numbers[7] = next - 1;
  }
  return catalogue;
}

BankFiles render_bank(const Topic& topic) {
  constexpr const char* kLineEnd = "\r\n";
  BankFiles files;
  auto& [kat, naz, txt] = files.content;
  for (const CatalogueLine& numbers : catalogue_of(topic)) {
    for (std::size_t i = 0; i < numbers.size(); ++i)
      kat += (i ? " " : "") + std::to_string(numbers[i]);
    kat += kLineEnd;
  }
  for (const Problem& problem : topic.problems) {
    naz += problem.name.text + kLineEnd;
    for (const auto& section : problem.sections)
      for (const TextLine& line : section) txt += line.text + kLineEnd;
  }
  return files;
}

}  // namespace bank
