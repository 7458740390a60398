/*
 * Scales a picture to the window's size, writing only the window rows whose picture row changed.
 * Across, a plan made once per pair of widths tells which one or two picture columns each window
 * column mixes; down, rows are repeated or skipped without mixing. Rows not written keep what the
 * last call left in the target buffer, so scale() remembers that buffer and the sizes, and writes
 * everything when one of them differs.
 */
#include "gfx/picture_scaling.h"

#include <algorithm>
#include <cstring>

namespace gfx {
namespace {

// 0x00RRGGBB spread out so that each channel has eight spare bits above it:
// green in bits 32–39, red in 16–23, blue in 0–7.
std::uint64_t Spread(std::uint32_t c) {
  return (c & 0xFF00FF) | (static_cast<std::uint64_t>(c & 0x00FF00) << 24);
}

// a and b mixed, b weighing `weight` out of 256, each channel on its own.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  // The weights add up to 256, so a channel reaches at most 255 · 256 = 65280, which fits its
  // sixteen bits and never carries into the next channel.
  const std::uint64_t mixed = (Spread(a) * (256 - weight) + Spread(b) * weight) >> 8;
  return static_cast<std::uint32_t>((mixed & 0xFF00FF) | ((mixed >> 24) & 0x00FF00));
}

}  // namespace

void PictureScaler::plan_columns(int picture_width, int width) {
  picture_width_ = picture_width;
  columns_.resize(static_cast<std::size_t>(width));
  const std::int64_t source = picture_width, target = width;
  for (std::int64_t x = 0; x < target; ++x) {
    Column& column = columns_[static_cast<std::size_t>(x)];
    if (target < source) {
      // The picture column under the window column's centre: from 640 to 320, column 0 takes 1 and
      // column 319 takes 639.
      const int nearest = static_cast<int>((2 * x + 1) * source / (2 * target));
      column = {nearest, nearest, 0};
      continue;
    }
    // Window column x covers the screen's columns from x·source/target to
    // (x + 1)·source/target: one, or the end of one and the start of the
    // next.
    const std::int64_t from = x * source / target;
    // How far the window column reaches into the next picture column, where a whole window column
    // measures `source`. From 2 to 3 columns, x = 1 gives 4 − 3 = 1, half of 2, so weight 128. For
    // the last column it is 0, so `next` stays within the row.
    const std::int64_t past_next = (x + 1) * source - (from + 1) * target;
    if (past_next <= 0) {
      column = {static_cast<int>(from), static_cast<int>(from), 0};
    } else {
      column = {static_cast<int>(from), static_cast<int>(from + 1),
                static_cast<std::uint32_t>((past_next * 256 + source / 2) / source)};
    }
  }
}

void PictureScaler::enlarge_row(const std::uint32_t* in, std::uint32_t* out) const {
  for (const Column& column : columns_)
    *out++ = Mix(in[column.from], in[column.next], column.next_weight);
}

const std::vector<RowRange>& PictureScaler::scale(const Picture& picture,
                                                  const std::vector<RowRange>& changed, int width,
                                                  int height, std::uint32_t* to,
                                                  std::size_t pitch) {
  written_.clear();
  if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) return written_;
  // Must be worked out before plan_columns and the assignments below overwrite the values it
  // compares.
  const bool same_place = to == last_to_ && width == last_width_ && height == last_height_ &&
                          picture.width == picture_width_ && picture.height == last_picture_height_;
  if (picture_width_ != picture.width || columns_.size() != static_cast<std::size_t>(width))
    plan_columns(picture.width, width);
  last_to_ = to;
  last_width_ = width;
  last_height_ = height;
  last_picture_height_ = picture.height;
  // Starts with every row marked when the target is new, otherwise with none, and then adds the
  // caller's ranges, clipped to the picture.
  row_changed_.assign(static_cast<std::size_t>(picture.height), !same_place);
  for (const RowRange& rows : changed)
    for (int y = std::max(rows.first, 0); y <= std::min(rows.last, picture.height - 1); ++y)
      row_changed_[y] = true;

  // The pitch is in bytes, hence the step through a byte pointer.
  const auto window_row = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(to) + y * pitch);
  };
  int y = 0;
  while (y < height) {
    // Window rows y … past − 1 show picture row `from`.
    const int from = static_cast<int>(static_cast<std::int64_t>(y) * picture.height / height);
    // From 200 rows to 480, window rows 0 to 2 show picture row 0, and rows 3 and 4 show row 1.
    // When shrinking, each group is one row and some picture rows are passed over.
    int past = y + 1;
    while (past < height && static_cast<std::int64_t>(past) * picture.height / height == from)
      ++past;
    if (row_changed_[from]) {
      enlarge_row(picture.pixels.data() + static_cast<std::size_t>(from) * picture.width,
                  window_row(y));
      // Mixing is done once per group; its other rows are plain copies at four bytes a pixel.
      for (int copy = y + 1; copy < past; ++copy)
        std::memcpy(window_row(copy), window_row(y), static_cast<std::size_t>(width) * 4);
      if (!written_.empty() && written_.back().last == y - 1) {
        written_.back().last = past - 1;
      } else {
        written_.push_back({y, past - 1});
      }
    }
    y = past;
  }
  return written_;
}

}  // namespace gfx
