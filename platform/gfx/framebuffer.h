#pragma once
// The paletted framebuffer: one byte, a palette index, per pixel, for every
// page of the mode. Drawing writes indices and marks the rows it wrote, so
// that whoever shows the picture can tell that the page changed (its
// version) and so that filling a page that holds one index but for a few
// rows drawn since its last fill writes only those rows: a program that
// clears the screen before each of its pictures pays for what it drew,
// not for the whole page. Nothing here ever waits for a display.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gfx {

class Framebuffer {
 public:
  Framebuffer(int width, int height, int pages);

  int width() const { return width_; }
  int height() const { return height_; }
  int pages() const { return pages_; }

  // Whoever writes through row() marks the rows with touch().
  std::uint8_t* row(int page, int y) {
    return pixels_.data() + (static_cast<std::size_t>(page) * height_ + y) * width_;
  }
  const std::uint8_t* row(int page, int y) const {
    return pixels_.data() + (static_cast<std::size_t>(page) * height_ + y) * width_;
  }
  std::uint8_t at(int page, int x, int y) const { return row(page, y)[x]; }

  // Marks rows first … last of a page as changed (none when first > last),
  // or the whole page.
  void touch(int page, int first, int last) {
    PageState& state = states_[page];
    ++state.version;
    if (first > last) return;
    state.drawn_first = std::min(state.drawn_first, std::max(first, 0));
    state.drawn_last = std::max(state.drawn_last, std::min(last, height_ - 1));
  }
  void touch(int page) { touch(page, 0, height_ - 1); }
  std::uint64_t version(int page) const { return states_[page].version; }

  void fill(int page, std::uint8_t index);

 private:
  struct PageState {
    std::uint64_t version = 0;
    // The page holds filled_with everywhere but in rows drawn_first …
    // drawn_last; no row is drawn when drawn_first > drawn_last.
    std::uint8_t filled_with = 0;
    int drawn_first, drawn_last;
  };

  int width_;
  int height_;
  int pages_;
  std::vector<std::uint8_t> pixels_;
  std::vector<PageState> states_;
};

}  // namespace gfx
