// The computer-number screen and the student table as a person sees them
// on every adapter, the console run whole over the demo bank: every entry
// and every row on the screen, the two-colour screens' band lines whole,
// the group-number entry's cursor in its field.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "support/demo_classroom.h"

namespace {

using namespace rtl::literals;
namespace fs = std::filesystem;

// From the splash screen to the distribution-mode menu: topic 3, which
// has all 24 problems, two problems and every section marked.
constexpr const char* kToDistribution =
    R"("x" Down Down Enter Ins Ins Enter Ins Ins Ins Ins Ins Ins Ins Enter wait 1)"
    " Down Down Enter wait 1";
// From there to the group-number entry, and on to the student table of
// group 2.
constexpr const char* kToGroupNumber = " Down Enter wait 1 Down Enter wait 1";
constexpr const char* kToTable = " \"2\" Enter wait 1 Enter wait 1";

std::string Repeat(const std::string& step, int times) {
  std::string steps;
  for (int i = 0; i < times; ++i) steps += " " + step;
  return steps;
}

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

// A design coordinate of the 640 × 350 layout on a screen of `screen` pixels.
int Scaled(int design, int screen, int design_screen) {
  return (design * screen + design_screen / 2) / design_screen;
}

// The rows of the number entry's box (design (285, 132)-(365, 187)) that
// hold a cursor: a white line of nine pixels with black all round it.
std::vector<int> CursorRowsInTheBox(const kit_test::Image& shot) {
  std::vector<int> rows;
  const int x1 = Scaled(285, shot.width, 640), x2 = Scaled(365, shot.width, 640);
  const int y1 = Scaled(132, shot.height, 350), y2 = Scaled(187, shot.height, 350);
  for (int y = y1 + 1; y < y2; ++y) {
    for (int x = x1 + 1; x + 9 < x2; ++x) {
      bool line = shot.at(x - 1, y) == kBlack && shot.at(x + 9, y) == kBlack;
      for (int i = 0; i < 9 && line; ++i)
        line = shot.at(x + i, y) == kWhite && shot.at(x + i, y - 1) == kBlack &&
               shot.at(x + i, y + 1) == kBlack;
      if (line) rows.push_back(y);
    }
  }
  return rows;
}

class ScreenLayout : public kit_test::DemoClassroomRun,
                     public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    DemoClassroomRun::SetUp();
    // Group 2: twenty students, more than the panel shows at once.
    std::string group;
    for (int i = 1; i <= 20; ++i) {
      std::string line = std::string("Ученик "_cp) + std::to_string(i);
      line.resize(20, ' ');
      group += line + " " + std::to_string(i % 5 + 1) + " 00\r\n";
    }
    put("a2.dif", group);
  }
  std::string adapter() const { return GetParam(); }
  void run(const std::string& keys) {
    const auto ran = Run("tiva", keys + " wait 1 Home Esc \"y\"", adapter());
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
  }
  // The shot NAME against the adapter's picture of it, which a person has
  // looked at (KIT_UPDATE_GOLDEN=1 renews it).
  void expect_picture(const std::string& name) const {
    ExpectLooksLike(name, fs::path(KIT_SOURCE_DIR) / "tests/distribution/golden" /
                              (name + "_" + adapter() + ".png"));
  }
};
INSTANTIATE_TEST_SUITE_P(Adapters, ScreenLayout, ::testing::Values("EGA", "CGA", "HERC"));

// The cursor goes down to the twentieth student and the table scrolls by
// rows to show it; back up, the table is as it was drawn.
TEST_P(ScreenLayout, TheStudentTableScrollsToTheLastRowAndBack) {
  run(std::string(kToDistribution) + kToGroupNumber + kToTable + " shot top" + Repeat("Down", 19) +
      " wait 0.1 shot student_table_row20" + Repeat("Up", 19) + " wait 0.1 shot top_again Esc");
  EXPECT_TRUE(Shot("top_again") == Shot("top"));
  EXPECT_TRUE(Shot("student_table_row20") != Shot("top"));
  expect_picture("student_table_row20");
}

// All 24 entries typed: each shows its two digits beside its button, and
// the cursor is back on the first.
TEST_P(ScreenLayout, TheComputerNumberScreenShowsAll24Entries) {
  std::string entries;
  for (int k = 1; k <= 24; ++k) entries += " \"" + std::to_string(10 + k) + "\"";
  run(std::string(kToDistribution) + " Down Enter wait 1 Enter wait 1" + entries +
      " wait 0.1 shot computer_numbers_24 Esc");
  expect_picture("computer_numbers_24");
}

// A digit typed into the group-number entry: the cursor stands in the
// black field right under it, where the line is typed (on the 200-line
// screen it lay on the box's white frame, where nobody saw it).
TEST_P(ScreenLayout, TheNumberEntryCursorStandsInTheFieldUnderTheTypedDigit) {
  run(std::string(kToDistribution) + kToGroupNumber + " \"7\" wait 0.1 shot typed_digit Backspace" +
      kToTable + " Esc");
  const kit_test::Image shot = Shot("typed_digit");
  const std::vector<int> rows = CursorRowsInTheBox(shot);
  ASSERT_EQ(rows.size(), 1u) << "one cursor line in the box";
  const int x = Scaled(312, shot.width, 640);
  int digit_pixels = 0;
  for (int y = rows[0] - 8; y < rows[0]; ++y)
    for (int i = 0; i < 9; ++i) digit_pixels += shot.at(x + i, y) == kWhite;
  EXPECT_GT(digit_pixels, 0) << "the digit stands right above the cursor";
}

// The digit typed into the group-number entry stands in the middle of the
// black field, as high above its middle as below (on the Hercules screen
// it stood at the field's top, its text rows being 13 lines high).
TEST_P(ScreenLayout, TheTypedNumberStandsInTheMiddleOfItsField) {
  run(std::string(kToDistribution) + kToGroupNumber + " \"7\" wait 0.1 shot typed_digit Backspace" +
      kToTable + " Esc");
  const kit_test::Image shot = Shot("typed_digit");
  const std::vector<int> cursor = CursorRowsInTheBox(shot);
  ASSERT_EQ(cursor.size(), 1u);
  // The field: the black run through the cursor's row right of the digit.
  const int left = Scaled(340, shot.width, 640);
  int top = cursor[0], bottom = cursor[0];
  while (shot.at(left, top - 1) == kBlack) --top;
  while (shot.at(left, bottom + 1) == kBlack) ++bottom;
  // The digit's rows above the cursor.
  const int x = Scaled(312, shot.width, 640);
  int first = -1, last = -1;
  for (int y = top; y < cursor[0]; ++y)
    for (int i = 0; i < 9; ++i)
      if (shot.at(x + i, y) == kWhite) {
        if (first < 0) first = y;
        last = y;
      }
  ASSERT_GE(first, 0) << "no digit in the field " << top << ".." << bottom;
  const int above = first - top, below = bottom - last;
  EXPECT_LE(std::abs(above - below), 8)
      << top << ".." << bottom << ", digit " << first << ".." << last;
}

// The student table stands in the middle of the screen, its names under the
// first word of the header: the header is centred, the names are placed in
// pixels, on the 720-column screen moved with its middle.
TEST_P(ScreenLayout, TheStudentNamesStandUnderTheirHeader) {
  run(std::string(kToDistribution) + kToGroupNumber + kToTable + " shot table Esc");
  const kit_test::Image shot = Shot("table");
  const auto first_letter_x = [&](int y1, int y2) {
    for (int x = Scaled(30, shot.width, 640); x < shot.width / 2; ++x)
      for (int y = y1; y <= y2; ++y)
        if (shot.at(x, y) == 0xFFFF55 || (shot.at(x, y) == kWhite && adapter() != "EGA")) return x;
    return -1;
  };
  // The header's line and the first row's, from their design places.
  const int header_y = Scaled(53, shot.height, 350);
  const int row_y = Scaled(65, shot.height, 350) + 5;
  const int header_x = first_letter_x(header_y - 3, header_y + 3);
  const int name_x = first_letter_x(row_y - 3, row_y + 3);
  ASSERT_GT(header_x, 0);
  EXPECT_NEAR(name_x, header_x, 8);
}

// The group-number entry's hint, in the band as the menus' are.
TEST_P(ScreenLayout, TheNumberEntryHintStandsInTheBand) {
  run(std::string(kToDistribution) + kToGroupNumber + " shot group_number" + kToTable + " Esc");
  expect_picture("group_number");
}

}  // namespace
