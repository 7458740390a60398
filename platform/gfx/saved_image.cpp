/*
 * Copies rectangles of palette indices between the painter's page and a caller's buffer, clipped
 * to the framebuffer. The caller allocates what SavedImageSize returns, then SaveImage fills it.
 * RestoreImage takes width and height from the header that SaveImage wrote, so the buffer alone
 * carries the image from one to the other.
 */
#include "gfx/saved_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace gfx {
namespace {

struct Header {
  int width;
  int height;
};

Header read_header(const std::uint8_t* bytes) {
  return {bytes[0] | (bytes[1] << 8), bytes[2] | (bytes[3] << 8)};
}

std::uint8_t combine(std::uint8_t old_index, std::uint8_t saved, PutOp op) {
  switch (op) {
    case PutOp::kCopy:
      return saved;
    case PutOp::kXor:
      return old_index ^ saved;
    case PutOp::kOr:
      return old_index | saved;
    case PutOp::kAnd:
      return old_index & saved;
    // The complement also sets the high bits, which RestoreImage masks off: with mask 15, saved 5
    // becomes 250, then 10.
    case PutOp::kNot:
      return static_cast<std::uint8_t>(~saved);
  }
  return saved;
}

}  // namespace

std::size_t SavedImageSize(int x1, int y1, int x2, int y2) {
  // Both corners belong to the area, in either order: (0, 0) to (9, 4) is 10 × 5 pixels, 54 bytes
  // with the header.
  const std::size_t width = std::abs(x2 - x1) + 1;
  const std::size_t height = std::abs(y2 - y1) + 1;
  return kImageHeaderBytes + width * height;
}

void SaveImage(const Painter& painter, int x1, int y1, int x2, int y2, void* bitmap) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  const int width = std::abs(x2 - x1) + 1;
  const int height = std::abs(y2 - y1) + 1;
  auto* out = static_cast<std::uint8_t*>(bitmap);
  out[0] = static_cast<std::uint8_t>(width);
  out[1] = static_cast<std::uint8_t>(width >> 8);
  out[2] = static_cast<std::uint8_t>(height);
  out[3] = static_cast<std::uint8_t>(height >> 8);
  out += kImageHeaderBytes;
  const Framebuffer& fb = painter.framebuffer();
  // The part on the page is copied row by row; the rest is 0.
  const int from = std::max(left, 0), to = std::min(left + width, fb.width());
  for (int row = 0; row < height; ++row, out += width) {
    const int y = top + row;
    std::memset(out, 0, static_cast<std::size_t>(width));
    if (y < 0 || y >= fb.height() || from >= to) continue;
    // With left −3 and width 10, page columns 0 to 6 land at offset 3, so pixels keep their place
    // in the saved row.
    std::memcpy(out + (from - left), fb.row(painter.page(), y) + from,
                static_cast<std::size_t>(to - from));
  }
}

void RestoreImage(Painter& painter, int x, int y, const void* bitmap, PutOp op) {
  const auto* bytes = static_cast<const std::uint8_t*>(bitmap);
  const Header header = read_header(bytes);
  const std::uint8_t* pixels = bytes + kImageHeaderBytes;
  Framebuffer& fb = painter.framebuffer();
  // Image columns that fall on the page: on one 640 wide, x = 630 and width 20 give 0 to 9, while
  // x = −3 starts at column 3.
  const int col_first = std::max(0, -x);
  const int col_last = std::min(header.width, fb.width() - x) - 1;
  for (int row = std::max(0, -y); row < header.height && y + row < fb.height(); ++row) {
    const std::uint8_t* from = pixels + static_cast<std::size_t>(row) * header.width;
    std::uint8_t* to = fb.row(painter.page(), y + row);
    if (col_first > col_last) continue;
    if (op == PutOp::kCopy) {
      std::memcpy(to + (x + col_first), from + col_first,
                  static_cast<std::size_t>(col_last - col_first) + 1);
      continue;
    }
    for (int col = col_first; col <= col_last; ++col)
      to[x + col] = static_cast<std::uint8_t>(combine(to[x + col], from[col], op) & painter.mask());
  }
  fb.touch(painter.page(), y, y + header.height - 1);
}

}  // namespace gfx
