#pragma once
// The drawn controls of the console: an item is a rectangle with a bevel
// width, letter and face colours and whether it carries bolts; a button is
// an item with a caption that can be shown raised or pressed. Width,
// Buffer and RetCode are carried along for the screens but not read when
// drawing (button bevels have fixed widths).

#include <cstdint>

#include "core/short_string.h"

namespace tiva {

struct Item {
  std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // corners, screen pixels
  std::int16_t Width = 0;                       // bevel width
  std::int16_t Color_Sym = 0;                   // letter colour
  std::int16_t Color_Bk = 0;                    // face colour
  void* Buffer = nullptr;
  bool Bolted = false;
};

struct Indicator : Item {};

struct Button : Item {
  rtl::String Message;  // the caption
  std::uint8_t RetCode = 0;

  // Raised: a panel with a 4-pixel bevel, the caption at its centre; a
  // caption wider than the face widens the panel away from the middle of
  // the screen.
  void Show();
  // Pressed: a 2-pixel bevel, the caption moved 3 right and 2 down.
  void Press();
  // Back to the raised picture of Show.
  void UnPress();
};

}  // namespace tiva
