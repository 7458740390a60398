/*
 * Turns a decoded PNG into palette numbers that tests can compare. Read maps each pixel through
 * IndexOf, and colour looks the results up by place. A failed read leaves the size at 0, so each
 * lookup then gives −1.
 */
#include "screen_shot.h"

#include <array>

#include "support/screenshot.h"

namespace samples_gfx_test {
namespace {

// The standard sixteen colours, RGB.
constexpr std::array<std::uint32_t, 16> kColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

std::int8_t IndexOf(std::uint32_t rgb) {
  for (std::size_t i = 0; i < kColours.size(); ++i)
    if (kColours[i] == rgb) return static_cast<std::int8_t>(i);
  // A shade outside the table is kept as −1, so indices_ still has one entry per pixel.
  return -1;
}

}  // namespace

ScreenShot ScreenShot::Read(const std::filesystem::path& png) {
  ScreenShot shot;
  const kit_test::Image image = kit_test::ReadPng(png.string());
  if (image.pixels.empty()) {
    shot.error_ = "cannot read " + png.string();
    return shot;
  }
  shot.width_ = image.width;
  shot.height_ = image.height;
  for (const std::uint32_t rgb : image.pixels) shot.indices_.push_back(IndexOf(rgb));
  return shot;
}

int ScreenShot::colour(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  // Rows follow one another: at width 640, (2, 1) is entry 642.
  return indices_[static_cast<std::size_t>(y) * width_ + x];
}

}  // namespace samples_gfx_test
