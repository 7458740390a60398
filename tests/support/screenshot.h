#pragma once
// A PNG file read back for the tests, such as a screen a key script's shot
// step saved: its RGB pixels as 0xRRGGBB, row after row.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kit_test {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool empty() const { return pixels.empty(); }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Image&) const = default;
};

// The image, or an empty one when the file cannot be read.
inline Image ReadPng(const std::string& path) {
  Image image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
  png.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) return image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
    image.pixels.push_back((bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2]);
  return image;
}

// The rectangle (x1, y1)-(x2, y2) of an image; a failure of the test when
// the image does not hold it.
inline Image Area(const Image& image, int x1, int y1, int x2, int y2) {
  Image area;
  if (x1 < 0 || y1 < 0 || x2 >= image.width || y2 >= image.height) {
    ADD_FAILURE() << "an image of " << image.width << " x " << image.height << " has no pixel ("
                  << x2 << ", " << y2 << ")";
    return area;
  }
  area.width = x2 - x1 + 1;
  area.height = y2 - y1 + 1;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) area.pixels.push_back(image.at(x, y));
  return area;
}

}  // namespace kit_test
