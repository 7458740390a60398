#pragma once
// Text output while graphics is shown. A line typed at a text cell (the
// console reads a page number with the ordinary line input) appears on the
// graphics screen at that cell: the screen is cut into 80×25 cells, and a
// cell whose character or colours the text screen changed is drawn there,
// its background filled and its character in the 8×8 font centred in it.
// What the text screen held when graphics started is not drawn.

#include <array>

#include "gfx/screen.h"
#include "text/text_screen.h"

namespace gfx {

class TextEcho {
 public:
  // Takes the text screen as it is now as already shown.
  void start(const crt::TextScreen& text);
  // Draws the cells that changed since, on the visible page.
  void update(Screen& screen, const crt::TextScreen& text);

 private:
  std::array<std::array<crt::Cell, crt::kColumns>, crt::kRows> shown_{};
};

}  // namespace gfx
