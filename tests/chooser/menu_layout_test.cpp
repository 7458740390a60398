// Menu's button rectangles for the screens and editions, on the three
// screen sizes the console runs in.

#include "toolkit/chooser/menu_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tiva::ButtonRect;
using tiva::kTiva;
using tiva::kTivaM;

// Checks what LayOutMenu returns for button placements given on a 640x350 grid: one table of cases
// for single rectangles and one test for the pitch. A case picks the edition, the screen number,
// the placement and the screen size, then compares one button's rectangle as text. EGA has the
// grid's own size, so its numbers come through unscaled, while CGA and Hercules bring in the
// scaling and rounding.
constexpr tiva::ScreenSize kEga{640, 350}, kCga{640, 200}, kHerc{720, 348};

// Joins the corners as X1,Y1-X2,Y2, so a failed comparison prints both rectangles whole and the
// table can hold them as strings.
std::string Text(const ButtonRect& r) {
  return std::to_string(r.X1) + "," + std::to_string(r.Y1) + "-" + std::to_string(r.X2) + "," +
         std::to_string(r.Y2);
}

TEST(MenuLayout, PlacesEveryButton) {
  struct Case {
    const char* what;
    const tiva::Edition& edition;
    int NumProc;
    // Left, right, top, bottom, pitch and button count. On CGA the corners and the pitch are
    // rounded before they are added: top 40 * 200 / 350 gives 23 and pitch 22 gives 13, so button
    // 2 starts at 36, where scaling 62 at once would give 35.
    tiva::MenuPlacement placement;
    tiva::ScreenSize screen;
    // Counts from 1 and indexes Coord directly, so it has to stay within the placement's count.
    int button;
    std::string rect;
  } cases[] = {
      {"problems: first", kTiva, 1, {40, 280, 40, 60, 22, 24}, kEga, 1, "40,40-280,60"},
      {"problems: 12th ends column 1",
       kTiva,
       1,
       {40, 280, 40, 60, 22, 24},
       kEga,
       12,
       "40,282-280,302"},
      {"problems: 13th starts column 2",
       kTiva,
       1,
       {40, 280, 40, 60, 22, 24},
       kEga,
       13,
       "360,40-600,60"},
      {"problems: 24th", kTiva, 1, {40, 280, 40, 60, 22, 24}, kEga, 24, "360,282-600,302"},
      {"problems on CGA: pitch 22 becomes 13",
       kTiva,
       1,
       {40, 280, 40, 60, 22, 24},
       kCga,
       2,
       "40,36-280,47"},
      {"problems on Hercules", kTiva, 1, {40, 280, 40, 60, 22, 24}, kHerc, 13, "405,40-675,60"},
      {"halves away from zero: 247.5 and 472.5",
       kTiva,
       3,
       {220, 420, 100, 120, 30, 3},
       kHerc,
       1,
       "248,99-473,119"},
      {"topics of tiva stay in one column",
       kTiva,
       0,
       {200, 440, 30, 50, 30, 9},
       kEga,
       9,
       "200,270-440,290"},
      {"sections in one column", kTiva, 2, {200, 440, 40, 60, 30, 8}, kEga, 8, "200,250-440,270"},
      {"question in a row", kTiva, 8, {220, 280, 150, 170, 140, 2}, kEga, 2, "360,150-420,170"},
      {"row pitch scaled vertically on CGA",
       kTiva,
       5,
       {220, 280, 150, 170, 140, 2},
       kCga,
       2,
       "300,86-360,97"},
      {"tiva_m: 13 topics split after 6",
       kTivaM,
       0,
       {40, 280, 40, 60, 23, 13},
       kEga,
       6,
       "40,155-280,175"},
      {"tiva_m: second column from 7",
       kTivaM,
       0,
       {40, 280, 40, 60, 23, 13},
       kEga,
       7,
       "359,40-600,60"},
      {"tiva_m: odd last one widened",
       kTivaM,
       0,
       {40, 280, 40, 60, 23, 13},
       kEga,
       13,
       "190,178-450,198"},
      {"tiva_m: 24 problems split at 13",
       kTivaM,
       1,
       {40, 280, 40, 60, 23, 24},
       kEga,
       13,
       "359,40-600,60"},
      {"tiva_m: 24th not widened",
       kTivaM,
       1,
       {40, 280, 40, 60, 23, 24},
       kEga,
       24,
       "359,293-600,313"},
      {"tiva_m: 12 problems in one column",
       kTivaM,
       1,
       {190, 450, 40, 60, 23, 12},
       kEga,
       12,
       "190,293-450,313"},
      {"tiva_m: 5 topics from y 130",
       kTivaM,
       0,
       {190, 450, 130, 150, 23, 5},
       kEga,
       5,
       "190,222-450,242"},
      {"tiva_m: sections keep their column",
       kTivaM,
       2,
       {200, 440, 40, 60, 30, 7},
       kEga,
       7,
       "200,220-440,240"},
  };
  for (const Case& c : cases) {
    // Names the case in a failure, since the compared strings show only coordinates.
    SCOPED_TRACE(c.what);
    const auto layout = tiva::LayOutMenu(c.NumProc, c.placement, c.edition, c.screen);
    EXPECT_EQ(Text(layout.Coord[c.button]), c.rect);
  }
}

TEST(MenuLayout, IntervalIsThePitchScaledVertically) {
  EXPECT_EQ(tiva::LayOutMenu(1, {40, 280, 40, 60, 22, 24}, kTiva, kEga).Interval, 22);
  EXPECT_EQ(tiva::LayOutMenu(1, {40, 280, 40, 60, 22, 24}, kTiva, kCga).Interval, 13);
  // 140 * 348 / 350 is 139.2, hence 139; the vertical scale applies although these buttons stand
  // side by side, and the horizontal one would give 157.5.
  EXPECT_EQ(tiva::LayOutMenu(8, {220, 280, 150, 170, 140, 2}, kTiva, kHerc).Interval, 139);
}

}  // namespace
