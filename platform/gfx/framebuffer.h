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
  // or the whole page. Programs draw many small shapes in a row, so a mark
  // only writes what it changes and never reads back what the mark before
  // it wrote: a chain of such reads and writes would hold up every shape.
  void touch(int page, int first, int last) {
    PageState& state = states_[page];
    state.changed = true;
    if (first > last) return;
    if (first < state.drawn_first) [[unlikely]]
      state.drawn_first = std::max(first, 0);
    if (last > state.drawn_last) [[unlikely]]
      state.drawn_last = std::min(last, height_ - 1);
  }
  void touch(int page) { touch(page, 0, height_ - 1); }
  // A number that differs from the one read before whenever the page has
  // changed since.
  std::uint64_t version(int page) const {
    PageState& state = states_[page];
    if (state.changed) {
      ++state.version;
      state.changed = false;
    }
    return state.version;
  }

  void fill(int page, std::uint8_t index);

 private:
  struct PageState {
    std::uint64_t version = 0;
    bool changed = false;  // since version was last read
    // The page holds filled_with everywhere but in rows drawn_first …
    // drawn_last; no row is drawn when drawn_first > drawn_last.
    std::uint8_t filled_with = 0;
    int drawn_first, drawn_last;
  };

  int width_;
  int height_;
  int pages_;
  std::vector<std::uint8_t> pixels_;
  mutable std::vector<PageState> states_;
};

}  // namespace gfx
