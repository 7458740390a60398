// The stepping order of the arrangements: every arrangement once, in
// descending lexicographic order of the row read as ones and zeros.
#include "arrangement_row.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using arrangements::ArrangementRow;

// G for an object of the first kind, R for the second, as the row shows
// them in green and red.
std::string Colours(const ArrangementRow& row) {
  std::string text;
  for (int i = 1; i <= row.places(); ++i) text += row.first_kind_at(i) ? 'G' : 'R';
  return text;
}

std::vector<std::string> AllRows(int n, int m) {
  ArrangementRow row(static_cast<std::int16_t>(n), static_cast<std::int16_t>(m));
  std::vector<std::string> rows{Colours(row)};
  while (row.step()) rows.push_back(Colours(row));
  return rows;
}

TEST(ArrangementRow, SmallRowsInTheirOrder) {
  EXPECT_EQ(AllRows(2, 2),
            (std::vector<std::string>{"GGRR", "GRGR", "GRRG", "RGGR", "RGRG", "RRGG"}));
  EXPECT_EQ(AllRows(3, 0), (std::vector<std::string>{"GGG"}));
  EXPECT_EQ(AllRows(1, 3), (std::vector<std::string>{"GRRR", "RGRR", "RRGR", "RRRG"}));
  EXPECT_EQ(AllRows(3, 2), (std::vector<std::string>{"GGGRR", "GGRGR", "GGRRG", "GRGGR", "GRGRG",
                                                     "GRRGG", "RGGGR", "RGGRG", "RGRGG", "RRGGG"}));
}

TEST(ArrangementRow, TenAndTenGiveEveryArrangementOnceInDescendingOrder) {
  const std::vector<std::string> rows = AllRows(10, 10);
  ASSERT_EQ(rows.size(), 184756u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(std::count(rows[i].begin(), rows[i].end(), 'G'), 10) << rows[i];
    // G before R is a 1 before a 0: strictly descending means strictly
    // ascending as text of G and R.
    if (i > 0) {
      ASSERT_LT(rows[i - 1], rows[i]);
    }
  }
  EXPECT_EQ(rows.back(), "RRRRRRRRRRGGGGGGGGGG");
}

}  // namespace
