// The picture enlarged to the window: even columns, whole rows.

#include "gfx/picture_scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using gfx::Picture;

Picture Blank(int width, int height) {
  Picture picture;
  picture.resize(width, height);
  return picture;
}

std::vector<std::uint32_t> Scaled(const Picture& picture, int width, int height) {
  std::vector<std::uint32_t> window(static_cast<std::size_t>(width) * height, 0xDEAD);
  gfx::PictureScaler().scale(picture, {}, width, height, window.data(),
                             width * sizeof(std::uint32_t));
  return window;
}

TEST(PictureScaling, AWholeFactorRepeatsEveryPixelUnmixed) {
  Picture picture = Blank(3, 2);
  picture.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};
  EXPECT_EQ(
      Scaled(picture, 6, 4),
      (std::vector<std::uint32_t>{0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF,  //
                                  0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF,  //
                                  0x123456, 0x123456, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000,  //
                                  0x123456, 0x123456, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000}));
}

// The console's 640 columns in a 933-pixel-wide window (a 4:3 picture 700
// lines high): a lone white column, wherever it stands, gives the window
// the same amount of white, 933 / 640 of a pixel, on the window columns
// it covers and on no others.
TEST(PictureScaling, EveryColumnCoversTheSameWidthOfTheWindow) {
  constexpr int kColumns = 640, kWidth = 933;
  for (int column = 0; column < kColumns; ++column) {
    Picture picture = Blank(kColumns, 1);
    picture.pixels[column] = 0xFFFFFF;
    const std::vector<std::uint32_t> window = Scaled(picture, kWidth, 1);
    double white = 0;
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t pixel = window[x];
      const bool covered =
          (x + 1) * kColumns > column * kWidth && x * kColumns < (column + 1) * kWidth;
      if (!covered) {
        EXPECT_EQ(pixel, 0u) << "column " << column << ", window column " << x;
      }
      EXPECT_EQ(pixel & 0xFF, (pixel >> 16) & 0xFF) << "channels mixed unevenly";
      white += (pixel & 0xFF) / 255.0;
    }
    EXPECT_NEAR(white, static_cast<double>(kWidth) / kColumns, 2.0 / 255) << "column " << column;
  }
}

TEST(PictureScaling, RowsAreRepeatedWholeInOrder) {
  // 350 lines in 480: every line once or twice, never mixed with another.
  Picture picture = Blank(2, 350);
  for (int y = 0; y < 350; ++y) picture.pixels[2 * y] = picture.pixels[2 * y + 1] = y;
  const std::vector<std::uint32_t> window = Scaled(picture, 2, 480);
  std::vector<std::uint32_t> lines;
  for (int y = 0; y < 480; ++y) {
    ASSERT_EQ(window[2 * y], window[2 * y + 1]);
    if (lines.empty() || lines.back() != window[2 * y]) lines.push_back(window[2 * y]);
  }
  ASSERT_EQ(lines.size(), 350u);
  for (std::uint32_t y = 0; y < 350; ++y) EXPECT_EQ(lines[y], y);
}

// Between two frames a program changes a few rows: a window that still
// holds the last frame gets those rows alone, and then shows what a
// window made anew would; a window elsewhere gets every row.
TEST(PictureScaling, TheSameWindowGetsOnlyTheRowsThatChanged) {
  Picture picture = Blank(4, 6);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = 0x030201u * i;
  std::vector<std::uint32_t> window(7 * 9), elsewhere(7 * 9);
  gfx::PictureScaler scaler;
  using Ranges = std::vector<std::pair<int, int>>;
  const auto scale = [&](std::vector<std::uint32_t>& into,
                         const std::vector<gfx::RowRange>& changed) {
    Ranges rows;
    for (const gfx::RowRange& range : scaler.scale(picture, changed, 7, 9, into.data(), 7 * 4))
      rows.emplace_back(range.first, range.last);
    return rows;
  };
  EXPECT_EQ(scale(window, {}), (Ranges{{0, 8}}));
  EXPECT_TRUE(scale(window, {}).empty());
  picture.pixels[4 * 1 + 2] = 0xFFFFFF;
  picture.pixels[4 * 4] = 0x00FF00;
  // Picture row 1 is window row 2; row 4 is window rows 6 and 7.
  EXPECT_EQ(scale(window, {{1, 1}, {4, 4}}), (Ranges{{2, 2}, {6, 7}}));
  EXPECT_EQ(window, Scaled(picture, 7, 9));
  EXPECT_EQ(scale(elsewhere, {}), (Ranges{{0, 8}}));
  EXPECT_EQ(elsewhere, window);
}

TEST(PictureScaling, AWindowSmallerThanThePictureShowsItsPixelsUnmixed) {
  Picture picture = Blank(4, 4);
  for (int i = 0; i < 16; ++i) picture.pixels[i] = 0x010101u * (i * 16);
  for (const std::uint32_t pixel : Scaled(picture, 3, 2)) {
    bool found = false;
    for (const std::uint32_t original : picture.pixels) found |= pixel == original;
    EXPECT_TRUE(found) << std::hex << pixel;
  }
}

}  // namespace
