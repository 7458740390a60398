// arrangements as a person runs it: the numbers typed on the text screen,
// one row of discs after another on the graphics screen, and the count.
#include <gtest/gtest.h>

#include <string>

#include "sample_run.h"

namespace {

using samples_gfx_test::ScreenShot;

constexpr int kBlack = 0, kGreen = 2, kRed = 4;

class ArrangementsRun : public samples_gfx_test::SampleRun {};

std::string Dialogue(const std::string& n, const std::string& m, const std::string& delay_ms) {
  return "\"" + n + "\" Enter \"" + m + "\" Enter \"" + delay_ms + "\" Enter ";
}

// A shot of every row: with a delay of one second each row stands for a
// second before the next is drawn.
std::string ShotPerRow(int rows) {
  std::string script;
  for (int i = 1; i <= rows; ++i) script += "shot row" + std::to_string(i) + " wait 1 ";
  return script;
}

// The pixels of the disc at place 1, as offsets from its centre.
std::vector<std::pair<int, int>> DiscPixels(const ScreenShot& shot, int centre_x) {
  std::vector<std::pair<int, int>> pixels;
  for (int dx = -12; dx <= 12; ++dx)
    for (int dy = -12; dy <= 12; ++dy)
      if (shot.colour(centre_x + dx, 237 + dy) != kBlack) pixels.emplace_back(dx, dy);
  return pixels;
}

// Checks that the screen shows exactly the row `colours` (G green, R red):
// the same disc of radius 8 at every place, centred at y 237 and spaced
// 640 div places apart, and nothing else.
void ExpectRow(const ScreenShot& shot, const std::string& colours) {
  ASSERT_EQ(shot.error(), "");
  const int places = static_cast<int>(colours.size());
  const int spacing = 640 / places;
  const auto disc = DiscPixels(shot, spacing / 2);
  ASSERT_FALSE(disc.empty());
  int drawn = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) drawn += shot.colour(x, y) != kBlack;
  EXPECT_EQ(drawn, places * static_cast<int>(disc.size())) << colours;
  for (int i = 1; i <= places; ++i) {
    const int centre_x = spacing / 2 + (i - 1) * spacing;
    const int colour = colours[i - 1] == 'G' ? kGreen : kRed;
    int wrong = 0;
    for (const auto& [dx, dy] : disc) wrong += shot.colour(centre_x + dx, 237 + dy) != colour;
    EXPECT_EQ(wrong, 0) << colours << ", place " << i;
    EXPECT_EQ(shot.colour(centre_x + 8, 237), colour);
    EXPECT_EQ(shot.colour(centre_x - 8, 237), colour);
    EXPECT_EQ(shot.colour(centre_x, 237 - 8), colour);
    EXPECT_EQ(shot.colour(centre_x, 237 + 8), colour);
    EXPECT_EQ(shot.colour(centre_x + 9, 237), kBlack);
    EXPECT_EQ(shot.colour(centre_x, 237 + 9), kBlack);
  }
}

TEST_F(ArrangementsRun, TwoAndTwoShowSixRowsInOrderAndCountThem) {
  const auto ran = run("arrangements", Dialogue("2", "2", "1000") + ShotPerRow(6) + "Space Enter");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(ran.out,
            "Введите N = 2\nВведите M = 2\n"
            "Введите временную задержку при показе расстановок (в мсек) 1000\n"
            "кол-во расстановок = 6\n\n");
  const char* rows[] = {"GGRR", "GRGR", "GRRG", "RGGR", "RGRG", "RRGG"};
  for (int i = 0; i < 6; ++i) ExpectRow(shot("row" + std::to_string(i + 1)), rows[i]);
  expect_golden("row2", "arrangements");
}

TEST_F(ArrangementsRun, ShotsDuringADelayChangeNoTiming) {
  // Rows every 250 ms; shots at 0.1, 0.2 and 0.3 s show the first, the
  // first and the second row: a shot takes no time on the virtual clock.
  const auto ran = run("arrangements", Dialogue("2", "2", "250") +
                                           "wait 0.1 shot a wait 0.1 shot b wait 0.1 shot c "
                                           "Space Enter");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  ExpectRow(shot("a"), "GGRR");
  ExpectRow(shot("b"), "GGRR");
  ExpectRow(shot("c"), "GRGR");
}

TEST_F(ArrangementsRun, OneKindAloneAndOneObjectMoving) {
  const auto alone =
      run("arrangements", Dialogue("3", "0", "1000") + ShotPerRow(1) + "Space Enter");
  EXPECT_EQ(alone.exit_code, 0) << alone.err;
  EXPECT_NE(alone.out.find("кол-во расстановок = 1\n"), std::string::npos) << alone.out;
  ExpectRow(shot("row1"), "GGG");

  const auto moving =
      run("arrangements", Dialogue("1", "3", "1000") + ShotPerRow(4) + "Space Enter");
  EXPECT_EQ(moving.exit_code, 0) << moving.err;
  EXPECT_NE(moving.out.find("кол-во расстановок = 4\n"), std::string::npos) << moving.out;
  const char* rows[] = {"GRRR", "RGRR", "RRGR", "RRRG"};
  for (int i = 0; i < 4; ++i) ExpectRow(shot("row" + std::to_string(i + 1)), rows[i]);
}

TEST_F(ArrangementsRun, TenAndTenWithoutDelayCountPastTheSixteenBitRange) {
  // The wait lasts until the program waits for its key after the last row.
  // The time limit only keeps a broken build from hanging the test.
  const auto ran =
      run("arrangements", Dialogue("10", "10", "0") + "wait 1 shot last Space Enter", 120000);
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_NE(ran.out.find("кол-во расстановок = 184756\n"), std::string::npos) << ran.out;
  ExpectRow(shot("last"), "RRRRRRRRRRGGGGGGGGGG");
}

TEST_F(ArrangementsRun, BadNumbersStopWithTheirRuntimeErrors) {
  const struct {
    std::string n, m, delay_ms;
    int code;
  } cases[] = {
      {"60", "41", "0", 201},                            // more than 100 places
      {"0", "3", "0", 201},                              // no object of the first kind to move
      {"0", "0", "0", 200},                              // no places to space the discs over
      {"2", "2", "-1", 201},                             // a delay below 0
      {"2", "x", "0", 106},   {"40000", "1", "0", 201},  // beyond 16 bits
  };
  for (const auto& c : cases) {
    const auto ran = run("arrangements", Dialogue(c.n, c.m, c.delay_ms) + "Space Enter");
    EXPECT_EQ(ran.exit_code, c.code) << c.n << " " << c.m << " " << c.delay_ms;
    EXPECT_NE(ran.err.find("Runtime error " + std::to_string(c.code)), std::string::npos)
        << ran.err;
  }
}

TEST_F(ArrangementsRun, WithoutADisplayGraphicsFailWithCodeOneAndANote) {
  kit_test::RunOptions options = kit_test::WithInput("2\n2\n0\n");
  options.env = {{"TIVA_DISPLAY", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
  const auto ran = kit_test::RunProgram(kit_test::BinPath("arrangements"), {}, options);
  EXPECT_EQ(ran.exit_code, 1);
  EXPECT_EQ(ran.err, kit_test::NoDisplayNote("arrangements"));
}

}  // namespace
