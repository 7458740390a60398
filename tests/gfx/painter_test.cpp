// The drawing primitives on small framebuffers, pixel for pixel.

#include "gfx/painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "gfx/fill_patterns.h"
#include "gfx/saved_image.h"
#include "gfx/text_drawing.h"
#include "pixel_art.h"

namespace {

using Rows = std::vector<std::string>;
using gfx::Brush;
using gfx::Framebuffer;
using gfx::Painter;
using gfx_test::Art;

// Draws shapes through a Painter on framebuffers a few pixels wide and compares the page with rows
// of text, in which Art shows index 0 as a dot, 15 as # and other indexes as hexadecimal digits. A
// Painter is tied to one page and to the highest colour index of the mode, and a Brush carries a
// pattern, its colour and its background; Solid() supplies the plain pattern for most of them. The
// early tests spell out the expected pixels. The later ones compare two ways of drawing the same
// thing, or check what a page fill and a second page keep track of.
const gfx::FillPattern& Solid() {
  return gfx::StandardPattern(1);
}

// Two opposite corners in any order, both part of the bar, and the whole page expected afterwards.
struct BarCase {
  int x1, y1, x2, y2;
  Rows expected;
};

TEST(Bar, FillsBothCornersWhicheverWayTheyAreGiven) {
  const Rows block = {"......", ".###..", ".###..", "......"};
  for (const BarCase& c :
       {BarCase{1, 1, 3, 2, block}, BarCase{3, 2, 1, 1, block}, BarCase{3, 1, 1, 2, block},
        // Off the page on three sides: only the part on it.
        BarCase{-5, -5, 1, 0, {"##....", "......", "......", "......"}},
        BarCase{4, 2, 99, 99, {"......", "......", "....##", "....##"}}}) {
    // A new page for each case, so pixels of an earlier bar cannot hide a missing one.
    Framebuffer fb(6, 4, 2);
    Painter p(fb, 0, 15);
    p.bar(c.x1, c.y1, c.x2, c.y2, Brush{&Solid(), 15, 0});
    EXPECT_EQ(Art(fb), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(Line, IncludesBothEndsAndIsTheSameEitherWay) {
  struct LineCase {
    int x1, y1, x2, y2;
    Rows expected;
  };
  // The line takes the nearest pixel at each step along its longer side. From (0,0) to (5,2) the
  // exact y values are 0, 0.4, 0.8, 1.2, 1.6 and 2, which round to 0, 0, 1, 1, 2, 2: three steps
  // of two pixels.
  const LineCase cases[] = {
      {0, 1, 5, 1, {"......", "######", "......", "......"}},
      {2, 0, 2, 3, {"..#...", "..#...", "..#...", "..#..."}},
      {0, 0, 3, 3, {"#.....", ".#....", "..#...", "...#.."}},
      {0, 0, 5, 2, {"##....", "..##..", "....##", "......"}},
      {1, 3, 2, 0, {"..#...", "..#...", ".#....", ".#...."}},
      {4, 2, 4, 2, {"......", "......", "....#.", "......"}},
  };
  for (const LineCase& c : cases) {
    // Both directions must give the same pixels; otherwise drawing a line again from its other end
    // in the background colour would leave some of it behind.
    for (bool reversed : {false, true}) {
      Framebuffer fb(6, 4, 1);
      Painter p(fb, 0, 15);
      if (reversed) {
        p.line(c.x2, c.y2, c.x1, c.y1, 15);
      } else {
        p.line(c.x1, c.y1, c.x2, c.y2, 15);
      }
      EXPECT_EQ(Art(fb), c.expected)
          << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << (reversed ? " reversed" : "");
    }
  }
}

TEST(Line, LeavesThePageWithoutHarm) {
  Framebuffer fb(4, 3, 1);
  Painter p(fb, 0, 15);
  // Both lines start and end far outside the 4×3 page. What stays is row 1 from edge to edge and
  // column 2 from top to bottom.
  p.line(-10, 1, 640, 1, 15);
  p.line(2, -100, 2, 480, 15);
  EXPECT_EQ(Art(fb), (Rows{"..#.", "####", "..#."}));
}

TEST(Pattern, CloseDotsLieOnTheScreenGridAndAreOpaque) {
  Framebuffer fb(12, 5, 1);
  Painter p(fb, 0, 15);
  // A first coat of 4 shows whether the pattern is opaque: from x 3 on no 4 may be left, as the
  // clear bits paint the background 1. Columns 0 to 2 keep it, being outside the second bar.
  p.bar(0, 0, 11, 4, Brush{&Solid(), 4, 0});
  // Starting at x 3 the pattern still follows x mod 8: 88h sets x 4 and 8,
  // 22h sets x 6 and 10.
  p.bar(3, 0, 11, 4, Brush{&gfx::StandardPattern(11), 15, 1});
  EXPECT_EQ(Art(fb),
            (Rows{"4441#111#111", "444111111111", "444111#111#1", "444111111111", "4441#111#111"}));
}

TEST(Pattern, EmptyFillPaintsTheBackground) {
  Framebuffer fb(3, 1, 1);
  Painter p(fb, 0, 15);
  p.bar(0, 0, 2, 0, Brush{&Solid(), 9, 0});
  // Pattern 0 has no bits set, so the brush's colour 9 never appears and its background 0 replaces
  // the 9 painted before.
  p.bar(1, 0, 2, 0, Brush{&gfx::StandardPattern(0), 9, 0});
  EXPECT_EQ(Art(fb), (Rows{"9.."}));
}

TEST(TwoColourMode, ColoursKeepTheirLowestBit) {
  struct ColourCase {
    int color;
    int shown;
  };
  // An odd colour shows as 1 and an even one as 0: 9 is 1001 in binary and gives 1, 14 is 1110 and
  // gives 0.
  for (const ColourCase& c :
       {ColourCase{15, 1}, ColourCase{3, 1}, ColourCase{9, 1}, ColourCase{0, 0}, ColourCase{8, 0},
        ColourCase{12, 0}, ColourCase{14, 0}}) {
    Framebuffer fb(4, 4, 1);
    Painter p(fb, 0, 1);
    // The page starts at 1, so a colour that masks to 0 has to be written to be seen. On a cleared
    // page a drawing that did nothing would pass.
    fb.fill(0, 1);
    p.pixel(0, 0, c.color);
    // Pixel and line share row 0, one at x 0 and the other at x 1 to 3, so a single comparison
    // checks both.
    p.line(1, 0, 3, 0, c.color);
    p.bar(0, 1, 3, 1, Brush{&Solid(), static_cast<std::uint8_t>(c.color), 0});
    // With both radii 0 this is one point at (1,3), read back below with get.
    p.fill_ellipse(1, 3, 0, 0, Brush{&Solid(), static_cast<std::uint8_t>(c.color), 0}, c.color);
    const char want = ".1"[c.shown];
    EXPECT_EQ(Art(fb)[0], std::string(4, want)) << c.color;
    EXPECT_EQ(Art(fb)[1], std::string(4, want)) << c.color;
    EXPECT_EQ(p.get(1, 3), c.shown) << c.color;
  }
}

TEST(Polygon, FillsInsideAndOutlinesInTheDrawingColour) {
  Framebuffer fb(8, 6, 1);
  Painter p(fb, 0, 15);
  // The last point is joined to the first without being repeated. The slanted edge is 6 wide and 5
  // high, so it has one pixel per column: x 3 and x 2 have exact y values 2.5 and 3.33, both land
  // in row 3, and that row shows two # at its right end.
  const gfx::Point triangle[] = {{0, 0}, {6, 0}, {0, 5}};
  p.fill_polygon(triangle, Brush{&Solid(), 4, 0}, 15);
  EXPECT_EQ(Art(fb),
            (Rows{"#######.", "#4444#..", "#444#...", "#4##....", "##......", "#......."}));
}

TEST(Polygon, BevelQuadsMeetWithoutGaps) {
  // The four quadrilaterals of a bevel of width 2 around a 10×8 face: every
  // pixel of the frame is filled or outlined, the face is left alone.
  const int x1 = 0, y1 = 0, x2 = 9, y2 = 7, w = 2;
  // Bottom, right, left and top. Neighbours share a slanted edge from an outer corner to an inner
  // one; both outline it in 15, so the seam shows as # instead of a gap or a mix of fills.
  const gfx::Point quads[4][4] = {
      {{x1, y2}, {x1 + w, y2 - w}, {x2 - w, y2 - w}, {x2, y2}},
      {{x2, y2}, {x2 - w, y2 - w}, {x2 - w, y1 + w}, {x2, y1}},
      {{x1, y1}, {x1 + w, y1 + w}, {x1 + w, y2 - w}, {x1, y2}},
      {{x1, y1}, {x2, y1}, {x2 - w, y1 + w}, {x1 + w, y1 + w}},
  };
  Framebuffer fb(10, 8, 1);
  Painter p(fb, 0, 15);
  // In the order of the quads: bottom and right in 8, left and top in 7.
  const int fills[4] = {8, 8, 7, 7};
  for (int i = 0; i < 4; ++i)
    p.fill_polygon(quads[i], Brush{&Solid(), static_cast<std::uint8_t>(fills[i]), 0}, 15);
  EXPECT_EQ(Art(fb), (Rows{"##########", "##777777##", "#7######8#", "#7#....#8#", "#7#....#8#",
                           "#7######8#", "##888888##", "##########"}));
}

TEST(Ellipse, BoltHeadIsFilledAndOutlined) {
  // A bolt head of the 640×350 screen: radius 5, vertical 5 × 7750 / 10000.
  Framebuffer fb(13, 9, 1);
  Painter p(fb, 0, 15);
  // The outline is 0 and could not be seen on a cleared page. The fill with 15 that follows must
  // wipe out this first head, and the second one then shows its outline as dots against the #.
  p.fill_ellipse(6, 4, 5, 3, Brush{&Solid(), 3, 0}, 0);
  fb.fill(0, 15);
  p.fill_ellipse(6, 4, 5, 3, Brush{&Solid(), 3, 0}, 0);
  EXPECT_EQ(Art(fb), (Rows{"#############", "####.....####", "##..33333..##", "#.333333333.#",
                           "#.333333333.#", "#.333333333.#", "##..33333..##", "####.....####",
                           "#############"}));
}

TEST(Ellipse, OutlineIsTheBorderOfTheFilledForm) {
  Framebuffer filled(13, 9, 1), outlined(13, 9, 1);
  // Filled with 0 on a page of zeros, the inside leaves no trace. What can be seen is the outline
  // alone, which has to match ellipse() pixel for pixel.
  Painter(filled, 0, 15).fill_ellipse(6, 4, 5, 3, Brush{&Solid(), 0, 0}, 15);
  Painter(outlined, 0, 15).ellipse(6, 4, 5, 3, 15);
  EXPECT_EQ(Art(filled), Art(outlined));
}

TEST(Ellipse, RingsOfRadiusOneToEightMakeADisc) {
  Framebuffer rings(17, 17, 1), disc(17, 17, 1);
  Painter ring_painter(rings, 0, 15);
  // Each ring must touch the next: a pixel missed between two radii would be a hole that the
  // filled disc does not have. Radius 8 around (8,8) just reaches columns 0 and 16 of the page.
  for (int r = 1; r <= 8; ++r) ring_painter.ellipse(8, 8, r, r, 2);
  Painter(disc, 0, 15).fill_ellipse(8, 8, 8, 8, Brush{&Solid(), 2, 0}, 2);
  // Written straight into the row of page 0, past the painter.
  disc.row(0, 8)[8] = 0;  // no ring passes through the centre
  EXPECT_EQ(Art(rings), Art(disc));
}

TEST(Ellipse, ZeroRadiusIsAPointOrALine) {
  Framebuffer fb(5, 3, 1);
  Painter p(fb, 0, 15);
  p.ellipse(2, 1, 0, 0, 15);
  EXPECT_EQ(Art(fb), (Rows{".....", "..#..", "....."}));
  // Drawn over the point left by the first ellipse: the flat one covers x 0 to 4, so the 15 in the
  // middle turns into 4.
  p.ellipse(2, 1, 2, 0, 4);
  EXPECT_EQ(Art(fb), (Rows{".....", "44444", "....."}));
}

// Shapes wholly on the page are drawn without clipping each pixel; cut by
// any edge of the page, a shape must show exactly the part of it that the
// same shape drawn whole shows there. The whole one is drawn on a larger
// page, moved by a multiple of 8 so that fill patterns line up, and on
// pages of two widths, so that shapes kept from one page serve the other.
TEST(Clipping, ACutShapeIsThePartOfTheWholeShapeOnThePage) {
  // 24 is three times 8, so a pattern falls on the same bits after the move. It is also wide
  // enough for the farthest shape: radius 12 at x -4 reaches -16, which becomes 8 on the larger
  // page.
  constexpr int kMargin = 24;
  const auto draw = [](Painter& p, int shape, int x, int y) {
    // Neither colour is 0, so pixels painted by the clear bits of the pattern can be told from
    // pixels not painted at all.
    const Brush dots{&gfx::StandardPattern(11), 14, 1};
    switch (shape) {
      case 0:
        return p.ellipse(x, y, 5, 3, 15);
      case 1:
        return p.ellipse(x, y, 8, 8, 2);
      case 2:
        return p.fill_ellipse(x, y, 5, 3, Brush{&Solid(), 3, 0}, 0);
      case 3:
        return p.fill_ellipse(x, y, 12, 9, dots, 4);
      case 4:
        return p.line(x - 3, y + 7, x + 6, y - 2, 5);
      default:
        return p.bar(x - 4, y - 3, x + 9, y + 2, dots);
    }
  };
  for (const int width : {12, 15}) {
    for (int shape = 0; shape < 6; ++shape) {
      // Centres inside, on and beyond each edge, and past two corners. Some leave only a sliver:
      // the ellipse of radii 5 and 3 at (6,12) spans rows 9 to 15, and of these only row 9 is on
      // the page.
      for (const auto& [x, y] : {std::pair{6, 5},
                                 {0, 5},
                                 {-4, 5},
                                 {width - 1, 5},
                                 {width + 3, 5},
                                 {6, 0},
                                 {6, -3},
                                 {6, 9},
                                 {6, 12},
                                 {-2, -2},
                                 {width, 10}}) {
        Framebuffer cut(width, 10, 1), whole(width + 2 * kMargin, 10 + 2 * kMargin, 1);
        Painter on_cut(cut, 0, 15), on_whole(whole, 0, 15);
        draw(on_cut, shape, x, y);
        draw(on_whole, shape, x + kMargin, y + kMargin);
        // The window cut out of the larger page is as big as the small page, with both corners
        // included: width columns and 10 rows from (24,24).
        EXPECT_EQ(Art(cut), Art(whole, 0, kMargin, kMargin, kMargin + width - 1, kMargin + 9))
            << "shape " << shape << " at " << x << "," << y << " on a page " << width << " wide";
      }
    }
  }
}

// A fill of a page that holds one index writes only the rows drawn since;
// whatever was drawn, and however far off the page, the page is then all
// the fill's index.
TEST(Fill, LeavesOnlyItsIndexWhateverWasDrawnBefore) {
  Framebuffer fb(16, 12, 2);
  Painter p(fb, 1, 15);
  std::vector<std::uint8_t> saved(gfx::SavedImageSize(0, 0, 3, 2));
  // Gives the saved 4×3 piece a colour other than 0, so that putting it back changes the page.
  p.bar(0, 0, 15, 11, Brush{&Solid(), 9, 0});
  gfx::SaveImage(p, 0, 0, 3, 2, saved.data());
  const gfx::Point triangle[] = {{3, 9}, {12, 11}, {7, 14}};
  // The drawings run only in the loop below and refer to the painter, the triangle and the saved
  // piece, which must therefore live until the loop ends. Several reach past the page, where the
  // rows noted as drawn have to be cut to those that exist.
  const std::function<void()> drawings[] = {
      [&] { p.pixel(5, 11, 4); },
      [&] {
        // Runs from x -3 to 30 on a page 16 wide.
        p.span(-3, 30, 0, Brush{&gfx::StandardPattern(9), 6, 2});
      },
      [&] {
        p.bar(2, 9, 4, 30, Brush{&Solid(), 7, 0});
      },
      [&] { p.line(3, -5, 9, 11, 12); },
      [&] { p.ellipse(8, 10, 3, 2, 13); },
      [&] {
        p.fill_ellipse(2, 1, 5, 3, Brush{&Solid(), 3, 0}, 1);
      },
      [&] {
        // The lowest corner is at y 14, below the last row, 11.
        p.fill_polygon(triangle, Brush{&Solid(), 5, 0}, 14);
      },
      [&] { gfx::DrawText(p, 1, 6, "Ab", 15, gfx::Justify{}); },
      [&] { gfx::RestoreImage(p, 10, 10, saved.data(), gfx::PutOp::kCopy); },
  };
  const Rows zeros(12, std::string(16, '.')), fives(12, std::string(16, '5'));
  for (std::size_t i = 0; i < std::size(drawings); ++i) {
    // Going from 0 to 5 changes the index, so the whole page has to be written. The second 5 meets
    // a page of fives with one drawing on it, where writing only the drawn rows is enough; a
    // drawing that failed to note its rows would leave pixels here.
    for (const std::uint8_t index : {0, 5, 5}) {
      drawings[i]();
      fb.fill(1, index);
      EXPECT_EQ(Art(fb, 1), index == 0 ? zeros : fives) << "drawing " << i;
    }
    // Back to a page of zeros, so the next drawing's first fill also finds a page that holds its
    // own index.
    fb.fill(1, 0);
  }
}

// Shapes drawn above and below the band of those before them: the fill
// that follows writes every row they took.
TEST(Fill, TakesInTheRowsOfEveryShapeSinceTheLastFill) {
  Framebuffer fb(16, 12, 1);
  Painter p(fb, 0, 15);
  const Rows fives(12, std::string(16, '5'));
  fb.fill(0, 5);
  p.ellipse(8, 6, 2, 1, 13);
  p.pixel(3, 1, 4);
  p.line(0, 11, 15, 11, 2);
  p.ellipse(8, 6, 1, 1, 12);
  fb.fill(0, 5);
  EXPECT_EQ(Art(fb, 0), fives);
}

// Whoever shows the page reads its version now and then: it changes when
// the page did since the last read, and only then.
TEST(Pages, TheVersionChangesOnceForTheChangesBetweenTwoReads) {
  Framebuffer fb(8, 4, 1);
  Painter p(fb, 0, 15);
  const auto before = fb.version(0);
  EXPECT_EQ(fb.version(0), before);
  p.ellipse(3, 1, 1, 1, 9);
  p.pixel(0, 0, 2);
  const auto drawn = fb.version(0);
  EXPECT_NE(drawn, before);
  EXPECT_EQ(fb.version(0), drawn);
  fb.fill(0, 0);
  EXPECT_NE(fb.version(0), drawn);
}

TEST(Pages, DrawingOnOnePageLeavesTheOtherAndMarksOnlyItself) {
  Framebuffer fb(4, 2, 2);
  Painter page1(fb, 1, 15);
  // Versions are compared with their values before the drawing, so the test does not depend on
  // where they start or on how far one operation moves them.
  const auto version0 = fb.version(0);
  const auto version1 = fb.version(1);
  page1.bar(0, 0, 3, 1, Brush{&Solid(), 14, 0});
  EXPECT_EQ(Art(fb, 0), (Rows{"....", "...."}));
  EXPECT_EQ(Art(fb, 1), (Rows{"EEEE", "EEEE"}));
  // A page that was not drawn on keeps its version, so whoever compares versions can tell that its
  // pixels are unchanged.
  EXPECT_EQ(fb.version(0), version0);
  EXPECT_GT(fb.version(1), version1);
}

}  // namespace
