#include "gfx/framebuffer.h"

#include <algorithm>

namespace gfx {

Framebuffer::Framebuffer(int width, int height, int pages)
    : width_(width),
      height_(height),
      pages_(pages),
      pixels_(static_cast<std::size_t>(width) * height * pages),
      versions_(pages) {}

void Framebuffer::fill(int page, std::uint8_t index) {
  std::fill_n(row(page, 0), static_cast<std::size_t>(width_) * height_, index);
  touch(page);
}

}  // namespace gfx
