#pragma once
// The menus of the console: Menu lays out and draws a screen's buttons,
// its title and its hint line, and runs the chooser. The chooser moves a
// yellow arrow freely over the screen in steps of the button pitch, like a
// pointer, and acts on the button whose rectangle strictly contains the
// arrow's tip: Enter activates it, Ins or Space toggles a problem's or a
// section's mark. It writes the outcome into the console state: the next
// screen in NumProc, the chosen topic, the marks and the printing options.

#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/controls.h"

namespace tiva {

// Up_Name is the title line, Down_Name the hint line; the first button
// spans design x LX1..RX1 and y LX2..RX2, the pitch is MInter, there are
// NButt buttons and the arrow starts with its tip at design (MX_Arr,
// MY_Arr). NumProc must name the calling screen, and the captions must be
// in NameOfTema (screen 0) or NameOfArrow. Returns when the chooser has
// ended, or right after drawing on screen 15, which reads its own keys.
void Menu(std::string_view Up_Name, std::string_view Down_Name, int LX1, int RX1, int LX2, int RX2,
          int MInter, int NButt, int MX_Arr, int MY_Arr);

// Takes a title or hint line off the frame's band by drawing it again at
// (X, Y) in the band's colour. The two-colour screens draw the letters of
// Num_Reg's colour and have a white band: the letters go white for it.
void EraseBandLine(int X, int Y, std::string_view text);

// The chooser over the IFor buttons in Coord, the arrow moving Interval2
// pixels a step. Expects Quit false, the arrow drawn and the square under
// it saved in Arrow.
void Yellow_Arrow(int Interval2, int IFor, Button& Our, std::vector<std::uint8_t>& Arrow);

// The arrow with its tip at (X, Y), filled with Color (the mouse edition's
// colour arrow is always white).
void DrawArrow(int X, int Y, unsigned Color);

}  // namespace tiva
