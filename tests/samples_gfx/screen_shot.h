#pragma once
// A screen saved by a key script's shot step, read back as palette
// indices of the standard sixteen colours, so that tests speak of colours
// as the programs draw them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace samples_gfx_test {

class ScreenShot {
 public:
  // Reads a PNG file; an unreadable file gives a shot of no pixels and
  // the reason in error().
  static ScreenShot Read(const std::filesystem::path& png);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& error() const { return error_; }
  // The palette index shown at (x, y), or −1 for a colour that is none of
  // the sixteen, or a place outside the picture.
  int colour(int x, int y) const;

  friend bool operator==(const ScreenShot&, const ScreenShot&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::int8_t> indices_;
  std::string error_;
};

}  // namespace samples_gfx_test
