#pragma once
// Text output while graphics is shown. A line typed at a text cell (the
// console reads a page number with the ordinary line input) appears on the
// graphics screen at that cell: the screen is cut into 80×25 cells, and
// each cell that text is written into, or whose character or colours the
// text screen changed otherwise (a scroll, a clearing), is drawn there: its
// background filled and its character in the 8×8 font centred in it. Line
// ends and cursor moves draw nothing, and what the text screen held when
// graphics started is not drawn.

#include <string_view>

#include "gfx/screen.h"
#include "text/text_screen.h"

namespace gfx {

class TextEcho {
 public:
  // Takes the text screen as it is now as already shown.
  void start(const crt::TextScreen& text);
  // Draws, on the visible page, the cells that `written` (the bytes just
  // written to the text screen, if any) went into and the cells that
  // changed since the last update.
  void update(Screen& screen, const crt::TextScreen& text, std::string_view written = {});

 private:
  crt::TextScreen shown_{};  // the text screen as of the last update
};

}  // namespace gfx
