#include "gfx/picture_scaling.h"

#include <cstring>

namespace gfx {
namespace {

// a and b mixed, b weighing `weight` out of 256, each channel on its own.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t red_blue = ((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8;
  const std::uint32_t green = ((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8;
  return (red_blue & 0xFF00FF) | (green & 0x00FF00);
}

}  // namespace

void PictureScaler::plan_columns(int picture_width, int width) {
  picture_width_ = picture_width;
  columns_.resize(static_cast<std::size_t>(width));
  const std::int64_t source = picture_width, target = width;
  for (std::int64_t x = 0; x < target; ++x) {
    Column& column = columns_[static_cast<std::size_t>(x)];
    if (target < source) {
      column = {static_cast<int>((2 * x + 1) * source / (2 * target)), 0};
      continue;
    }
    // Window column x covers the screen's columns from x·source/target to
    // (x + 1)·source/target, at most two of them.
    const std::int64_t from = x * source / target;
    const std::int64_t past_next = (x + 1) * source - (from + 1) * target;
    const std::int64_t weight = past_next <= 0 ? 0 : (past_next * 256 + source / 2) / source;
    column = {static_cast<int>(from), static_cast<std::uint32_t>(weight)};
  }
}

void PictureScaler::scale(const Picture& picture, int width, int height, std::uint32_t* to,
                          std::size_t pitch) {
  if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) return;
  if (picture_width_ != picture.width || columns_.size() != static_cast<std::size_t>(width))
    plan_columns(picture.width, width);
  const auto row_of = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(to) + y * pitch);
  };
  int made = -1;  // the screen row last enlarged, at window row y - 1
  for (int y = 0; y < height; ++y) {
    std::uint32_t* out = row_of(y);
    const int from_row = static_cast<int>(static_cast<std::int64_t>(y) * picture.height / height);
    if (from_row == made) {
      std::memcpy(out, row_of(y - 1), static_cast<std::size_t>(width) * sizeof *out);
      continue;
    }
    made = from_row;
    const std::uint32_t* in =
        picture.pixels.data() + static_cast<std::size_t>(from_row) * picture.width;
    for (int x = 0; x < width; ++x) {
      const Column& column = columns_[static_cast<std::size_t>(x)];
      out[x] = column.next_weight == 0
                   ? in[column.from]
                   : Mix(in[column.from], in[column.from + 1], column.next_weight);
    }
  }
}

}  // namespace gfx
