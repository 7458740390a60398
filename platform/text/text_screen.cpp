/*
 * Applies text output and clearing to a screen model held in 1-based screen coordinates,
 * subtracting 1 only to index the cells. Scrolling and wrapping stay inside the current window.
 * PutText and the clearing operations raise the version once per call, however many cells they
 * touch.
 */
#include "text/text_screen.h"

namespace crt {
namespace {

void BlankCells(TextScreen& s, int y, int x1, int x2) {
  for (int x = x1; x <= x2; ++x) s.cells[y - 1][x - 1] = Cell{' ', s.attr};
}

void ScrollWindowUp(TextScreen& s) {
  // Goes downwards, so row y + 1 is copied up before its own turn to be overwritten.
  for (int y = s.win_y1; y < s.win_y2; ++y)
    for (int x = s.win_x1; x <= s.win_x2; ++x) s.cells[y - 1][x - 1] = s.cells[y][x - 1];
  BlankCells(s, s.win_y2, s.win_x1, s.win_x2);
}

void LineFeed(TextScreen& s) {
  if (s.cursor_y < s.win_y2)
    ++s.cursor_y;
  else
    ScrollWindowUp(s);
}

}  // namespace

TextScreen& Screen() {
  static TextScreen screen;
  return screen;
}

void PutText(TextScreen& s, std::string_view bytes) {
  for (const char byte : bytes) {
    switch (byte) {
      case '\a':
        break;
      case '\b':
        if (s.cursor_x > s.win_x1) --s.cursor_x;
        break;
      case '\n':
        LineFeed(s);
        break;
      case '\r':
        s.cursor_x = s.win_x1;
        break;
      default:
        s.cells[s.cursor_y - 1][s.cursor_x - 1] = Cell{static_cast<unsigned char>(byte), s.attr};
        // Wraps once the last column is filled, not at the next character: with the full window,
        // writing at column 80 of row 25 scrolls at once.
        if (++s.cursor_x > s.win_x2) {
          s.cursor_x = s.win_x1;
          LineFeed(s);
        }
    }
  }
  ++s.version;
}

void ClearWindow(TextScreen& s) {
  for (int y = s.win_y1; y <= s.win_y2; ++y) BlankCells(s, y, s.win_x1, s.win_x2);
  s.cursor_x = s.win_x1;
  s.cursor_y = s.win_y1;
  ++s.version;
}

void ClearToLineEnd(TextScreen& s) {
  BlankCells(s, s.cursor_y, s.cursor_x, s.win_x2);
  ++s.version;
}

}  // namespace crt
