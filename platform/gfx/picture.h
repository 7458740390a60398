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

}  // namespace gfx
