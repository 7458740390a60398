// Text placement in the 8×8 font and saved screen areas.

#include <gtest/gtest.h>

#include <vector>

#include "core/cp866.h"
#include "gfx/font.h"
#include "gfx/saved_image.h"
#include "gfx/text_drawing.h"
#include "pixel_art.h"

namespace {

using namespace rtl::literals;
using gfx::Framebuffer;
using gfx::Painter;

struct Box {
  // The sides start inverted, so the first painted pixel sets all four through min and max. A page
  // with nothing painted keeps x2 = y2 = -1 and so equals none of the expected boxes.
  int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
  bool operator==(const Box&) const = default;
};

// Index 0 counts as unpainted, so this works only over a background of 0 and for text drawn in
// another colour.
Box painted_box(const Framebuffer& fb) {
  Box box;
  for (int y = 0; y < fb.height(); ++y)
    for (int x = 0; x < fb.width(); ++x)
      if (fb.at(0, x, y) != 0)
        box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
  return box;
}

TEST(Text, FullBlocksShowWhereEachJustificationPutsTheText) {
  struct Case {
    gfx::Justify justify;
    Box box;  // of three full blocks placed at (50, 20)
  };
  // The two numbers of a justification run differently: 0 is left but bottom, 2 is right but top,
  // and 1 centres both. Three cells are 24 columns wide, so centring at 50 covers 38 to 61.
  const Case cases[] = {
      {{1, 1}, {50 - 12, 20 - 4, 50 + 12 - 1, 20 + 3}},  // centred: X − 4n … X + 4n − 1
      {{0, 2}, {50, 20, 50 + 23, 27}},                   // left, top: the cell starts at (X, Y)
      {{2, 0}, {50 - 24, 20 - 8, 49, 19}},               // right, bottom: ends before (X, Y)
      {{0, 1}, {50, 16, 73, 23}},                        // the viewer's left and centred
  };
  for (const Case& c : cases) {
    // A new page for each case, or the box would also take in the text of the cases before.
    Framebuffer fb(100, 40, 1);
    Painter p(fb, 0, 15);
    gfx::DrawText(p, 50, 20, "███"_cp, 14, c.justify);
    EXPECT_EQ(painted_box(fb), c.box) << c.justify.horizontal << "," << c.justify.vertical;
  }
}

TEST(Text, DrawsOnlyTheGlyphsPixelsInTheDrawingColour) {
  Framebuffer fb(8, 8, 1);
  // A background other than 0 shows whether the unlit pixels of the cell are left alone: they must
  // stay 1.
  fb.fill(0, 1);
  Painter p(fb, 0, 15);
  gfx::DrawText(p, 0, 0, "Я"_cp, 14, {0, 2});
  const auto& glyph = gfx::kFont8x8[static_cast<unsigned char>("Я"_cp[0])];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(fb.at(0, x, y), (glyph[y] & (0x80 >> x)) ? 14 : 1) << x << "," << y;
}

TEST(Text, EveryCodePage866LetterHasAGlyph) {
  // А..Я, а..я, Ё, ё and the box-drawing range all draw something.
  for (int ch = 0x80; ch <= 0xF1; ++ch) {
    // One flag serves both fonts, so a character fails only when it is blank in the 8×8 and the
    // 8×16 font alike.
    bool any = false;
    for (auto row : gfx::kFont8x8[ch]) any = any || row != 0;
    for (auto row : gfx::kFont8x16[ch]) any = any || row != 0;
    EXPECT_TRUE(any) << std::hex << ch;
  }
}

TEST(Text, PartlyOffThePageIsClipped) {
  Framebuffer fb(10, 6, 1);
  Painter p(fb, 0, 15);
  // The two blocks span columns 6 to 21 and rows -2 to 5, of which columns 6 to 9 and rows 0 to 5
  // are on the page.
  gfx::DrawText(p, 6, -2, "██"_cp, 15, {0, 2});
  EXPECT_EQ(gfx_test::Art(fb),
            (std::vector<std::string>{"......####", "......####", "......####", "......####",
                                      "......####", "......####"}));
}

// Neighbouring pixels differ by 7 across and 3 down, modulo 16, so a square put back one pixel off
// does not match.
void scribble(Framebuffer& fb) {
  for (int y = 0; y < fb.height(); ++y)
    for (int x = 0; x < fb.width(); ++x)
      fb.row(0, y)[x] = static_cast<std::uint8_t>((x * 7 + y * 3) % 16);
}

TEST(SavedImage, ASquarePutBackGivesExactlyThePixelsSaved) {
  Framebuffer fb(64, 48, 1);
  scribble(fb);
  const Framebuffer before = fb;
  Painter p(fb, 0, 15);
  std::vector<std::uint8_t> saved(gfx::SavedImageSize(10, 5, 30, 25));
  // Both corners are included: 10 to 30 and 5 to 25 give 21 columns and 21 rows, one byte a pixel
  // after four leading bytes.
  EXPECT_EQ(saved.size(), 4u + 21 * 21);
  gfx::SaveImage(p, 10, 5, 30, 25, saved.data());
  // The bar covers the saved square too, so its old pixels can come back only from the buffer.
  p.bar(0, 0, 63, 47, gfx::Brush{&gfx::StandardPattern(1), 14, 0});
  gfx::RestoreImage(p, 10, 5, saved.data(), gfx::PutOp::kCopy);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool in_square = x >= 10 && x <= 30 && y >= 5 && y <= 25;
      ASSERT_EQ(fb.at(0, x, y), in_square ? before.at(0, x, y) : 14) << x << "," << y;
    }
}

TEST(SavedImage, XorTwiceLeavesThePictureAsItWas) {
  Framebuffer fb(16, 16, 1);
  scribble(fb);
  const Framebuffer before = fb;
  Painter p(fb, 0, 15);
  std::vector<std::uint8_t> saved(gfx::SavedImageSize(0, 0, 7, 7));
  gfx::SaveImage(p, 0, 0, 7, 7, saved.data());
  gfx::RestoreImage(p, 4, 4, saved.data(), gfx::PutOp::kXor);
  // Without this check, a put that did nothing would pass as well. Pixel (5, 5) holds 2 and meets
  // the saved (1, 1), which is 10, giving 8.
  EXPECT_NE(fb.at(0, 5, 5), before.at(0, 5, 5));
  gfx::RestoreImage(p, 4, 4, saved.data(), gfx::PutOp::kXor);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(fb.at(0, x, y), before.at(0, x, y));
}

TEST(SavedImage, AreasOverTheEdgeSaveZeroAndPutBackOnlyWhatFits) {
  Framebuffer fb(4, 4, 1);
  fb.fill(0, 9);
  Painter p(fb, 0, 15);
  std::vector<std::uint8_t> saved(gfx::SavedImageSize(2, 2, 5, 5));
  gfx::SaveImage(p, 2, 2, 5, 5, saved.data());
  EXPECT_EQ(saved[4 + 0], 9);  // (2, 2)
  EXPECT_EQ(saved[4 + 2], 0);  // (4, 2) lies outside
  // Put back one pixel up and left, inverted: (3, 3) of the image lies
  // off the page, and the saved zeros come out as 15.
  gfx::RestoreImage(p, -1, -1, saved.data(), gfx::PutOp::kNot);
  // The saved 9 of (3, 3) lands on (0, 0) as 15 - 9 = 6. The last column and row are not reached
  // and keep 9.
  EXPECT_EQ(gfx_test::Art(fb), (std::vector<std::string>{"6##9", "###9", "###9", "9999"}));
}

}  // namespace
