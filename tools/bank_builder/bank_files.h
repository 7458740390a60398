#pragma once
// The three files of a topic in the bank, "aN.kat", "aN.naz" and "aN.txt",
// in code page 866 with CR LF line ends.
//
// The text file holds the sections of all problems one after another. Line
// J of the catalogue holds eight line numbers of the text for problem J:
// the first lines of the seven sections and the last line of the results,
// so section k of a problem is the lines from its own number to the next
// number less one (the results run to the eighth number itself). Line J of
// the names file is problem J's name. The catalogue always has 24 lines;
// a line for a problem the topic does not have makes every section empty,
// so marking that problem shows only its title.

#include <array>
#include <string>

#include "topic.h"

namespace bank {

inline constexpr std::array<const char*, 3> kBankExtensions = {".kat", ".naz", ".txt"};

struct BankFiles {
  std::array<std::string, 3> content;  // in the order of kBankExtensions
};

using CatalogueLine = std::array<long, 8>;

// The catalogue numbers of every problem, as the bank stores them.
std::array<CatalogueLine, 24> catalogue_of(const Topic& topic);

BankFiles render_bank(const Topic& topic);

}  // namespace bank
