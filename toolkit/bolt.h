#pragma once
// Screw heads and centred captions. Coordinates are screen pixels.

#include <string_view>

namespace tiva {

// A screw head centred at (X, Y), round on the screen whatever the aspect
// ratio.
void PutBolt(int X, int Y);

// Str drawn with the current text justification (centred on (X, Y) in the
// console). Colour rendering: letters in LetColor. Two-colour rendering:
// white letters while state.Num_Reg is 1, black otherwise; the colours
// given are not used. Text has no background of its own, so BkColor only
// becomes the fill colour in force while drawing.
void PutBoltText(int X, int Y, std::string_view Str, unsigned LetColor, unsigned BkColor);

}  // namespace tiva
