// How computers are named: the directory part of a computer number, and
// the computer a typed or stored text names.

#include "toolkit/distribution/computer_part.h"

#include <gtest/gtest.h>

namespace {

TEST(ComputerPart, TwoDigitsAtLeast) {
  const std::pair<int, const char*> cases[] = {{0, "00"},  {7, "07"},  {9, "09"},   {10, "10"},
                                               {11, "11"}, {99, "99"}, {100, "100"}};
  for (const auto& [n, part] : cases) EXPECT_EQ(tiva::ComputerPart(n), part) << n;
}

TEST(ComputerNumber, WholeNumbersAfterBlanksElseZero) {
  const std::pair<const char*, int> cases[] = {
      {"03", 3},  {" 3", 3}, {" 07", 7},       {"12", 12},   {"-1", -1},   {"+5", 5},
      {"3 ", 0},  {"3;", 0}, {";3", 0},        {"  ", 0},    {"   ", 0},   {"", 0},
      {" x1", 0}, {"1x", 0}, {"32767", 32767}, {"32768", 0}, {"70000", 0},
  };
  for (const auto& [text, n] : cases)
    EXPECT_EQ(tiva::ComputerNumber(text), n) << '"' << text << '"';
}

}  // namespace
