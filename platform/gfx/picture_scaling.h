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
//
// A window that still holds the last enlargement gets only the rows of the
// picture that changed since.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/picture.h"

namespace gfx {

class PictureScaler {
 public:
  // Writes the `changed` rows of `picture` enlarged to width × height
  // pixels (0x00RRGGBB) into `to`, whose rows lie `pitch` bytes apart, and
  // returns the window rows it wrote. The other rows are left as the last
  // call wrote them; when it wrote elsewhere or in another size, every row
  // is written.
  const std::vector<RowRange>& scale(const Picture& picture, const std::vector<RowRange>& changed,
                                     int width, int height, std::uint32_t* to, std::size_t pitch);

 private:
  // A window column: the two screen columns it shows, and out of 256 how
  // much of it the second covers.
  struct Column {
    int from, next;
    std::uint32_t next_weight;
  };
  void plan_columns(int picture_width, int width);
  void enlarge_row(const std::uint32_t* in, std::uint32_t* out) const;

  std::vector<Column> columns_;
  int picture_width_ = 0;
  // Where and in what size the last call wrote.
  const std::uint32_t* last_to_ = nullptr;
  int last_width_ = 0, last_height_ = 0, last_picture_height_ = 0;
  std::vector<bool> row_changed_;
  std::vector<RowRange> written_;
};

}  // namespace gfx
