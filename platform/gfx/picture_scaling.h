#pragma once
// The picture enlarged to a window of any size. Across, every column of
// the screen covers the same width of the window: a window pixel on the
// border of two columns shows both, mixed by how much of it each covers,
// as an enlargement by a large whole factor smoothed down to the window
// would show it (the "sharp" scaling of emulators). Down, rows are
// repeated whole: a window is opened a whole multiple of the screen's
// lines high wherever the display leaves room, while the width of a 4:3
// picture is never a whole multiple of its columns. A window smaller than
// the picture shows the nearest pixels.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/picture.h"

namespace gfx {

class PictureScaler {
 public:
  // Writes `picture` enlarged to width × height pixels (0x00RRGGBB) into
  // `to`, whose rows lie `pitch` bytes apart.
  void scale(const Picture& picture, int width, int height, std::uint32_t* to, std::size_t pitch);

 private:
  // A window column: the screen column it starts in, and out of 256 how
  // much of it the next column covers.
  struct Column {
    int from;
    std::uint32_t next_weight;
  };
  void plan_columns(int picture_width, int width);

  std::vector<Column> columns_;
  int picture_width_ = 0;
};

}  // namespace gfx
