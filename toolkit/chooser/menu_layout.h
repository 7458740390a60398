#pragma once
// Where Menu puts its buttons. The first button's rectangle and the pitch
// are given in design units (640 × 350) and scaled to the screen; the pitch
// is scaled with the vertical factor even when the buttons stand in a row.
// Screens 5, 8 and 17 set their buttons in a row, every other screen in a
// column. Long lists of the topic, problem and computer screens (0, 1, 15)
// take a second column: in the built-in edition from button 13 on at
// design x 360..600, in the balanced one from button NButt div 2 + 1 on at
// x 359..600 when there are more than 12, with an odd last button widened
// to x 190..450 across both columns.

#include "toolkit/edition.h"
#include "toolkit/state.h"

namespace tiva {

// Menu's layout parameters, design units: the first button from x LX1 to
// RX1 and from y LX2 to RX2, the pitch MInter, NButt buttons.
struct MenuPlacement {
  int LX1, RX1, LX2, RX2, MInter, NButt;
};

// The size of the screen in pixels, GetMaxX + 1 by GetMaxY + 1.
struct ScreenSize {
  int width, height;
};

struct MenuLayout {
  ButtonsCoord Coord;  // buttons 1..NButt
  int16 Interval;      // the pitch in pixels, also the arrow's step
};

MenuLayout LayOutMenu(int NumProc, const MenuPlacement& placement, const Edition& edition,
                      ScreenSize screen);

}  // namespace tiva
