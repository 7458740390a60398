#pragma once
// The 80×25 text screen as the programs see it: cells of a CP866 character
// and a colour attribute (background × 16 + foreground), the cursor, the
// current window and colours. The crt operations change this model; the
// console device shows it wherever the screen is at the moment.

#include <array>
#include <cstdint>
#include <string_view>

namespace crt {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

struct Cell {
  unsigned char ch = ' ';
  std::uint8_t attr = 0x07;
};

struct TextScreen {
  std::array<std::array<Cell, kColumns>, kRows> cells{};
  // Cursor, 1-based screen coordinates.
  int cursor_x = 1;
  int cursor_y = 1;
  // Current window, 1-based inclusive screen coordinates.
  int win_x1 = 1, win_y1 = 1, win_x2 = kColumns, win_y2 = kRows;
  std::uint8_t attr = 0x07;  // colours for new text
  // Bumped on every change, so a device can tell whether to redraw.
  std::uint64_t version = 0;
};

TextScreen& Screen();

// Changes of a model by the platform's rules; each bumps its version.
// PutText writes CP866 text at the cursor in the current colours and moves
// the cursor on, wrapping at the window's right edge: CR returns to the
// window's left edge, LF goes down a line, BS goes left within the line,
// BEL changes nothing, and the window scrolls up when text passes its
// last line.
void PutText(TextScreen& screen, std::string_view bytes);
// Fills the window with blanks in the current colours; the cursor goes to
// its top-left corner.
void ClearWindow(TextScreen& screen);
// Blanks from the cursor to the window's right edge.
void ClearToLineEnd(TextScreen& screen);

}  // namespace crt
