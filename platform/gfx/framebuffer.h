#pragma once
// The paletted framebuffer: one byte, a palette index, per pixel, for every
// page of the mode. Drawing writes indices and bumps the page's version, so
// that whoever shows the picture can tell that it changed; nothing here
// ever waits for a display.

#include <cstdint>
#include <vector>

namespace gfx {

class Framebuffer {
 public:
  Framebuffer(int width, int height, int pages);

  int width() const { return width_; }
  int height() const { return height_; }
  int pages() const { return pages_; }

  std::uint8_t* row(int page, int y) {
    return pixels_.data() + (static_cast<std::size_t>(page) * height_ + y) * width_;
  }
  const std::uint8_t* row(int page, int y) const {
    return pixels_.data() + (static_cast<std::size_t>(page) * height_ + y) * width_;
  }
  std::uint8_t at(int page, int x, int y) const { return row(page, y)[x]; }

  // Marks a page as changed.
  void touch(int page) { ++versions_[page]; }
  std::uint64_t version(int page) const { return versions_[page]; }

  void fill(int page, std::uint8_t index);

 private:
  int width_;
  int height_;
  int pages_;
  std::vector<std::uint8_t> pixels_;
  std::vector<std::uint64_t> versions_;
};

}  // namespace gfx
