// The drawn controls, checked pixel by pixel at the places their rules
// fix, in the colour and the two-colour rendering.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "graphics_fixture.h"
#include "toolkit/bolt.h"
#include "toolkit/controls.h"
#include "toolkit/design_space.h"
#include "toolkit/panel.h"
#include "toolkit/rendering.h"

namespace {

using kit_test::GraphicsTest;
using tiva::InBold;
using tiva::OutBold;

using ColourTest = GraphicsTest;
using TwoColourTest = GraphicsTest;
using EveryAdapterTest = GraphicsTest;

// The three suite names are aliases of one fixture class. The test framework tells suites apart by
// the name written in the macro, so each gets its own list of adapters.
INSTANTIATE_TEST_SUITE_P(Colour, ColourTest, ::testing::ValuesIn(kit_test::kColour));
INSTANTIATE_TEST_SUITE_P(TwoColour, TwoColourTest, ::testing::ValuesIn(kit_test::kTwoColour));
INSTANTIATE_TEST_SUITE_P(Adapters, EveryAdapterTest, ::testing::ValuesIn(kit_test::kEveryAdapter));

// The bevel of (10, 10)-(110, 60), 4 pixels wide: one pixel inside each
// quadrilateral, and one on the outline.
struct BevelPixels {
  int bottom, right, left, top, outline;
};
// The samples lie 2 pixels in from an edge, halfway along it: (60, 58) is in the bottom strip,
// which spans y 56 to 60. They fit just this rectangle and width, so a test that draws another
// bevel can't use them.
BevelPixels ReadBevel() {
  return {graph::GetPixel(60, 58), graph::GetPixel(108, 35), graph::GetPixel(12, 35),
          graph::GetPixel(60, 12), graph::GetPixel(60, 10)};
}
void ExpectBevel(const BevelPixels& got, const BevelPixels& want) {
  EXPECT_EQ(got.bottom, want.bottom);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.outline, want.outline);
}

TEST_P(ColourTest, BevelIsLitFromTheUpperLeft) {
  tiva::DrawCornr(10, 10, 110, 60, 4, 0, OutBold);
  ExpectBevel(ReadBevel(), {8, 8, 7, 7, 15});
  // The screen is cleared so that the second reading can't pick up pixels of the first bevel.
  graph::ClearDevice();
  tiva::DrawCornr(10, 10, 110, 60, 4, 0, InBold);
  ExpectBevel(ReadBevel(), {7, 7, 8, 8, 15});
}

TEST_P(TwoColourTest, BevelIsWhiteOrBlackByNumOfDriv) {
  // White goes underneath first: on a cleared screen a black bevel would read 0 even if nothing
  // had been drawn. The second half needs no such ground, since its bevel is white on black.
  graph::SetFillStyle(graph::SolidFill, 15);
  graph::Bar(0, 0, 200, 100);
  tiva::DrawCornr(10, 10, 110, 60, 4, 0, OutBold);
  ExpectBevel(ReadBevel(), {0, 0, 0, 0, 0});
  graph::ClearDevice();
  tiva::DrawCornr(10, 10, 110, 60, 4, 1, InBold);
  ExpectBevel(ReadBevel(), {1, 1, 1, 1, 1});
}

// The bolts of a panel from (100, 100) to (300, 200) with a 4-pixel
// bevel sit 9 across and 7 down from the bevel's inner corners.
constexpr int kBoltCentres[4][2] = {{113, 111}, {113, 189}, {287, 189}, {287, 111}};

TEST_P(ColourTest, PanelHasItsFaceAndFourBolts) {
  tiva::DrawPanel(100, 100, 300, 200, 4, OutBold, true, 12);
  EXPECT_EQ(graph::GetPixel(200, 150), 12);
  EXPECT_EQ(graph::GetPixel(102, 150), 7);  // left bevel
  // The first centre is 100 + 4 + 9 = 113 across and 100 + 4 + 7 = 111 down; the opposite one is
  // 300 - 13 = 287 and 200 - 11 = 189.
  for (const auto& [x, y] : kBoltCentres) {
    SCOPED_TRACE(::testing::Message() << "bolt at " << x << ", " << y);
    EXPECT_EQ(graph::GetPixel(x, y), 0);       // slot
    EXPECT_EQ(graph::GetPixel(x + 1, y), 8);   // slot shade
    EXPECT_EQ(graph::GetPixel(x - 3, y), 15);  // highlights
    EXPECT_EQ(graph::GetPixel(x - 2, y - 1), 15);
    EXPECT_EQ(graph::GetPixel(x - 1, y - 1), 15);
    EXPECT_EQ(graph::GetPixel(x + 3, y + 1), 3);  // head
    // The head's radius is 5 in this rendering, so 7 pixels from the centre is already panel.
    EXPECT_EQ(graph::GetPixel(x + 7, y), 12);     // face beside the head
  }
}

TEST_P(TwoColourTest, PanelHasItsFaceAndFourBolts) {
  tiva::DrawPanel(100, 100, 300, 200, 4, OutBold, true, 12);
  EXPECT_EQ(tiva::state.Num_of_Driv, 1);
  EXPECT_EQ(graph::GetPixel(200, 150), 1);
  for (const auto& [x, y] : kBoltCentres) {
    SCOPED_TRACE(::testing::Message() << "bolt at " << x << ", " << y);
    EXPECT_EQ(graph::GetPixel(x, y), 0);      // slot
    EXPECT_EQ(graph::GetPixel(x - 1, y), 1);  // highlights
    EXPECT_EQ(graph::GetPixel(x - 2, y), 1);
    // With a radius of 2, x - 2 and x + 2 both lie on the black outline. The left one reads 1 only
    // because its highlight is drawn over the outline.
    EXPECT_EQ(graph::GetPixel(x + 2, y), 0);  // the head's outline
  }
}

TEST_P(TwoColourTest, PanelOfColour9IsBlack) {
  tiva::DrawPanel(100, 100, 300, 200, 4, OutBold, false, 9);
  EXPECT_EQ(tiva::state.Num_of_Driv, 0);
  EXPECT_EQ(graph::GetPixel(200, 150), 0);
  EXPECT_EQ(graph::GetPixel(102, 150), 0);  // the bevel follows the face
}

// Across, the window's bevel starts at 50 + 5 + 12 = 67 and is 5 wide, so x 70 lies on it and x 73
// is past it. Down, it starts at 40 + 5 + 12 = 57, which puts y 53 on the face and y 60 on the
// bevel.
TEST_P(ColourTest, IndicatorHoldsASunkenWhiteWindow) {
  tiva::DrawIndicator(50, 40, 350, 200, 5);
  EXPECT_EQ(graph::GetPixel(200, 48), 3);   // cyan face
  EXPECT_EQ(graph::GetPixel(200, 53), 3);   // face down to 12 pixels inside the bevel
  EXPECT_EQ(graph::GetPixel(200, 60), 8);   // window bevel: top
  EXPECT_EQ(graph::GetPixel(70, 120), 8);   // left
  EXPECT_EQ(graph::GetPixel(200, 180), 7);  // bottom
  EXPECT_EQ(graph::GetPixel(330, 120), 7);  // right
  EXPECT_EQ(graph::GetPixel(73, 63), 15);   // window, from its corner
  EXPECT_EQ(graph::GetPixel(200, 120), 15);
  EXPECT_EQ(graph::GetPixel(64, 52), 0);  // a bolt's slot
}

// Down, the window's bevel starts at 40 + 5 + 6 = 51, so y 53 is black here, while the colour
// rendering still shows its face there. At the bottom, y 188 is black for the same reason: an
// inset of 12 would end the window at 183.
TEST_P(TwoColourTest, IndicatorHoldsABlackWindowInsetSixDown) {
  tiva::DrawIndicator(50, 40, 350, 200, 5);
  EXPECT_EQ(graph::GetPixel(200, 48), 1);  // white face
  EXPECT_EQ(graph::GetPixel(200, 53), 0);  // window bevel, 6 pixels inside the bevel
  EXPECT_EQ(graph::GetPixel(68, 120), 0);  // 12 across
  EXPECT_EQ(graph::GetPixel(66, 120), 1);
  EXPECT_EQ(graph::GetPixel(200, 120), 0);  // window
  EXPECT_EQ(graph::GetPixel(200, 188), 0);
  // The black window leaves its own value in the shared state, although the face around it is
  // white.
  EXPECT_EQ(tiva::state.Num_of_Driv, 0);
}

// The box around the pixels of colour `colour` inside (x1, y1)-(x2, y2).
struct Box {
  // The box starts inside out, with its minimum far beyond the screen and its maximum at -1, so
  // the first matching pixel sets all four sides.
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
  bool empty() const { return x2 < 0; }
};
// Both ends of each range are searched. With no match the box keeps its starting values and
// empty() is true, so callers check that before they use the sides.
Box PixelsOf(int colour, int x1, int y1, int x2, int y2) {
  Box box;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (graph::GetPixel(x, y) == colour) {
        box.x1 = std::min(box.x1, x);
        box.y1 = std::min(box.y1, y);
        box.x2 = std::max(box.x2, x);
        box.y2 = std::max(box.y2, y);
      }
  return box;
}

// The button's centre is (180, 115), which the caption checks rely on.
tiva::Button MakeButton(int face, int letters) {
  tiva::Button b;
  b.X1 = 100;
  b.Y1 = 100;
  b.X2 = 260;
  b.Y2 = 130;
  b.Color_Bk = static_cast<std::int16_t>(face);
  b.Color_Sym = static_cast<std::int16_t>(letters);
  b.Message = "TIVA";
  return b;
}

TEST_P(ColourTest, PressedButtonHasANarrowBevelAndMovedCaption) {
  tiva::Button b = MakeButton(3, 0);
  b.Show();
  EXPECT_EQ(graph::GetPixel(103, 115), 7);  // 4-pixel bevel
  // The search starts 6 pixels inside the button, clear of the 4-pixel bevel as well as the
  // 2-pixel one.
  const Box shown = PixelsOf(0, 106, 106, 254, 124);
  ASSERT_FALSE(shown.empty());
  b.Press();
  EXPECT_EQ(graph::GetPixel(103, 115), 3);  // 2-pixel bevel
  const Box pressed = PixelsOf(0, 106, 106, 254, 124);
  // All four sides must move by the same 3 across and 2 down, which shows that the caption was
  // shifted whole and not cut or resized.
  EXPECT_EQ(pressed.x1, shown.x1 + 3);
  EXPECT_EQ(pressed.y1, shown.y1 + 2);
  EXPECT_EQ(pressed.x2, shown.x2 + 3);
  EXPECT_EQ(pressed.y2, shown.y2 + 2);
  // Centred on the button: 4 characters of 8 pixels around x 180.
  EXPECT_EQ(shown.x1 >= 164 && shown.x2 <= 195, true);
}

TEST_P(EveryAdapterTest, PressThenUnPressLeavesThePictureOfShow) {
  // On a hatched ground, a pixel that Press changes and UnPress fails to repaint shows up as a
  // difference between the two pictures.
  const auto background = [] {
    graph::SetFillStyle(graph::XHatchFill, 14);
    graph::Bar(0, 0, 400, 250);
  };
  for (const int face : {3, 9}) {
    SCOPED_TRACE(::testing::Message() << "face " << face);
    tiva::Button b = MakeButton(face, 14);
    tiva::state.Num_Reg = face == 9 ? 1 : 0;  // marked buttons have white letters
    background();
    b.Show();
    const auto shown = Snapshot();
    // The ground is laid again so that Press starts from the same picture as Show did, not from a
    // button already drawn.
    background();
    b.Press();
    // If Press drew the same as Show, the comparison after UnPress would prove nothing.
    EXPECT_NE(Snapshot(), shown);
    b.UnPress();
    EXPECT_EQ(Snapshot(), shown);
  }
}

// A caption of 30 letters fills a 240-pixel button to its edges: the
// button grows away from the middle of the screen until the caption stands
// whole inside the bevel; a caption that fits keeps the rectangle.
TEST_P(EveryAdapterTest, LongCaptionStaysInsideItsButton) {
  const std::string thirty(30, 'W'), fits(20, 'W');
  struct Case {
    int design_x1, design_x2;
    const std::string& caption;
    int grows_left, grows_right;  // which sides may move
  };
  const Case cases[] = {
      {40, 280, thirty, 1, 0}, {360, 600, thirty, 0, 1}, {200, 440, thirty, 1, 1},
      {40, 280, fits, 0, 0},   {200, 440, fits, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.design_x1 << ".." << c.design_x2 << " " << c.caption.size());
    graph::ClearDevice();
    tiva::Button b = MakeButton(3, 0);
    b.X1 = static_cast<std::int16_t>(tiva::ScaleX(c.design_x1));
    b.X2 = static_cast<std::int16_t>(tiva::ScaleX(c.design_x2));
    b.Message = c.caption;
    b.Show();
    // The panel's ends on a row of its top bevel, clear of the caption.
    const Box drawn = PixelsOf(two_colour() ? 1 : 15, 0, b.Y1 + 2, graph::GetMaxX(), b.Y1 + 2);
    const int x1 = drawn.x1, x2 = drawn.x2;
    EXPECT_TRUE(c.grows_left ? x1 <= b.X1 + 1 : x1 <= b.X1 + 1 && x1 >= b.X1) << x1;
    EXPECT_TRUE(c.grows_right ? x2 >= b.X2 - 1 : x2 >= b.X2 - 1 && x2 <= b.X2) << x2;
    // The caption whole on the face, a pixel or more inside the bevel.
    const int face = two_colour() ? 1 : 3, width = graph::TextWidth(c.caption);
    EXPECT_TRUE(ShowsWholeText(c.caption, 0, face, x1 + 4 + 1, b.Y1 + 4, x2 - 4 - 1 - width + 1,
                               b.Y2 - 4 - 8))
        << x1 << ".." << x2;
  }
}

TEST_P(TwoColourTest, MarkedButtonIsBlackWithWhiteLetters) {
  tiva::Button marked = MakeButton(9, 14);
  tiva::state.Num_Reg = 1;
  marked.Show();
  EXPECT_EQ(graph::GetPixel(110, 104), 0);
  EXPECT_FALSE(PixelsOf(1, 106, 106, 254, 124).empty());

  tiva::Button plain = MakeButton(3, 0);
  // Num_Reg is shared state that the caller sets before drawing. Left at 1, it would give this
  // button white letters on its white face.
  tiva::state.Num_Reg = 0;
  plain.Show();
  EXPECT_EQ(graph::GetPixel(110, 104), 1);
  EXPECT_FALSE(PixelsOf(0, 106, 106, 254, 124).empty());
}

// Each primitive runs twice, since a predefined fill and a user pattern have to be restored in
// different ways.
TEST_P(EveryAdapterTest, EveryPrimitiveRestoresColourAndFill) {
  const graph::FillPatternType pattern = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
  const std::function<void()> primitives[] = {
      [] { tiva::PutBolt(50, 50); },
      [] { tiva::PutBoltText(80, 80, "TIVA", 14, 9); },
      [] { tiva::DrawCornr(10, 10, 200, 100, 4, 1, OutBold); },
      [] { tiva::DrawPanel(10, 10, 200, 100, 4, InBold, true, 9); },
      [] { tiva::DrawIndicator(10, 10, 300, 150, 5); },
      [] { MakeButton(3, 0).Show(); },
      [] { MakeButton(9, 14).Press(); },
  };
  int index = 0;
  for (const auto& draw : primitives) {
    SCOPED_TRACE(::testing::Message() << "primitive " << index++);
    graph::SetColor(5);
    graph::SetFillStyle(graph::HatchFill, 6);
    draw();
    graph::FillSettingsType fill;
    graph::GetFillSettings(fill);
    EXPECT_EQ(graph::GetColor(), 5);
    EXPECT_EQ(fill.pattern, graph::HatchFill);
    EXPECT_EQ(fill.color, 6);

    graph::SetFillPattern(pattern, 2);
    draw();
    // For a user pattern the fill settings report only UserFill and the colour, so the pattern's
    // bytes are fetched and compared separately.
    graph::FillPatternType kept{};
    graph::GetFillSettings(fill);
    graph::GetFillPattern(kept);
    EXPECT_EQ(fill.pattern, graph::UserFill);
    EXPECT_EQ(fill.color, 2);
    EXPECT_EQ(kept, pattern);
  }
}

TEST_P(EveryAdapterTest, DesignSpaceScalesToTheScreen) {
  const int w = graph::GetMaxX() + 1, h = graph::GetMaxY() + 1;
  for (const int x : {0, 4, 150, 320, 460, 639, 640}) {
    const double exact = x * w / 640.0;
    EXPECT_EQ(tiva::ScaleX(x), static_cast<int>(exact + 0.5)) << x;
  }
  for (const int y : {0, 12, 135, 201, 339, 350}) {
    const double exact = y * h / 350.0;
    EXPECT_EQ(tiva::ScaleY(y), static_cast<int>(exact + 0.5)) << y;
  }
  EXPECT_EQ(tiva::ScreenCentreX(), w / 2);
}

// The arguments are the coordinate, the screen's size and the design's size: 4 * 720 / 640 is 4.5.
// The negative case matters because adding a half and truncating would turn -4.5 into -4.
TEST(DesignSpace, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(tiva::ScaleToScreen(4, 720, 640), 5);      // 4.5
  EXPECT_EQ(tiva::ScaleToScreen(-4, 720, 640), -5);    // -4.5
  EXPECT_EQ(tiva::ScaleToScreen(3, 720, 640), 3);      // 3.375
  EXPECT_EQ(tiva::ScaleToScreen(5, 720, 640), 6);      // 5.625
  EXPECT_EQ(tiva::ScaleToScreen(135, 200, 350), 77);   // 77.14
  EXPECT_EQ(tiva::ScaleToScreen(339, 200, 350), 194);  // 193.71
  // This one comes out even: 175 * 348 / 350 is exactly 174.
  EXPECT_EQ(tiva::ScaleToScreen(175, 348, 350), 174);
}

}  // namespace
