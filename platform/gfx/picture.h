#pragma once
// What a display shows, in true colours: the visible page through the
// palette with the mouse pointer over it, or the 80×25 text screen drawn
// with the 8×16 font (640×400). The window and the headless screen's PNG
// files both show exactly this.

#include <cstdint>
#include <vector>

#include "gfx/screen.h"
#include "text/text_screen.h"

namespace gfx {

// Rows first … last of a picture.
struct RowRange {
  int first, last;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row
  void resize(int w, int h);
};

inline std::uint32_t Packed(Rgb c) {
  return (c.r << 16) | (c.g << 8) | c.b;
}

// The picture of `screen`, or of the text screen when there is no graphics
// screen or it is in text mode. The text cursor is drawn when cursor_on.
void ComposePicture(const Screen* screen, const crt::TextScreen& text, bool cursor_on,
                    Picture& out);

// Makes the pictures of a screen one after another, as ComposePicture
// does, but of a graphics page makes again only the rows whose pixels
// changed since the last picture, and the rows under the mouse pointer
// where it was and where it is: a frame of a program that draws a few
// rows at a time costs those rows.
class PictureMaker {
 public:
  const Picture& make(const Screen* screen, const crt::TextScreen& text, bool cursor_on);
  // The rows that the last make() made again.
  const std::vector<RowRange>& changed() const { return changed_; }

 private:
  Picture picture_;
  // What picture_ shows of a graphics page: its pixels, the palette, and
  // the rows the pointer covers (first > last when none).
  bool shows_page_ = false;
  std::vector<std::uint8_t> indices_;
  Palette palette_;
  int pointer_first_ = 0, pointer_last_ = -1;
  std::vector<RowRange> changed_;
};

}  // namespace gfx
