#pragma once
// The console's dialog boxes. The first three draw the same bolted
// light-red box in the middle of the graphics screen (design x 180..460,
// y 135..201), its lines centred at design y 150, 168 and 186 whatever text
// justification the screen under it set, which stays as it was.

#include <string_view>

namespace tiva {

// In two-colour rendering a box stands in a black margin this wide, apart
// from the white buttons behind it, which its white bevel ran into.
inline constexpr int kTwoColourBoxMargin = 2;

// Asks whether to leave the program. "Y", "y" or Enter closes the graphics
// and ends the program with exit code 0; "N", "n" or Esc puts the screen
// back exactly as it was and returns; other keys are ignored.
void Exit_on_F10();

// The notice shown while the material is sent; it stays on the screen.
void Send_Info();

// Message in the box for the edition's time, then the screen as it was. A
// message wider than the box's middle line is broken after words into two
// or three lines, and a line that still does not fit widens the box within
// the screen.
void Stop(std::string_view Message);

// Reports a graphics start-up failure on standard output, "Msg: " and the
// text of the current GraphResult, and ends with exit code 1.
[[noreturn]] void Abort(std::string_view Msg);

}  // namespace tiva
