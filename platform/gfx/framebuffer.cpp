/*
 * Allocates the zeroed pages and clears them cheaply, rewriting only rows that may differ from the
 * last fill.
 */
#include "gfx/framebuffer.h"

#include <cstring>

namespace gfx {

Framebuffer::Framebuffer(int width, int height, int pages)
    : width_(width),
      height_(height),
      pages_(pages),
      pixels_(static_cast<std::size_t>(width) * height * pages),
      states_(pages, PageState{0, false, 0, height, -1}) {}

void Framebuffer::fill(int page, std::uint8_t index) {
  PageState& state = states_[page];
  int first = 0, last = height_ - 1;
  // With rows 10 to 20 drawn at width 640, refilling writes 11 × 640 = 7040 bytes; an untouched
  // page costs none.
  if (state.filled_with == index) {
    first = state.drawn_first;
    last = state.drawn_last;
  }
  if (first <= last)
    std::memset(row(page, first), index, static_cast<std::size_t>(last - first + 1) * width_);
  state.filled_with = index;
  state.drawn_first = height_;
  state.drawn_last = -1;
  state.changed = true;
}

}  // namespace gfx
