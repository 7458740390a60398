#pragma once
// Bevelled shapes: the bevel of a rectangle, a panel (face, bevel and
// optional bolts) and the indicator (a bolted cyan panel around a sunken
// window). Coordinates are screen pixels. Each restores the drawing colour
// and fill it found.

#include <cstdint>

namespace tiva {

enum BoldType { OutBold, InBold };  // raised or sunken

// The bevel of (X1, Y1)-(X2, Y2), Width pixels wide: four quadrilaterals,
// lit from the upper left. In two-colour rendering Num_of_Driv picks the
// bevel colour: 1 white, otherwise black.
void DrawCornr(int X1, int Y1, int X2, int Y2, int Width, int Num_of_Driv, BoldType Bolding);

// A face filled with ColorPanel, its bevel, and when Bolted a bolt in each
// corner. In two-colour rendering the face is black for colour 9 and white
// otherwise, and state.Num_of_Driv records which.
void DrawPanel(int X1, int Y1, int X2, int Y2, int Width, BoldType Bolding, bool Bolted,
               unsigned ColorPanel);

// A raised, bolted cyan panel holding a sunken window: white in colour
// rendering, black in two-colour rendering.
void DrawIndicator(int X1, int Y1, int X2, int Y2, int Width);

// How far the indicator's window bevel stands inside the panel's bevel
// from the top and the bottom: 12 pixels in colour rendering, 6 in
// two-colour rendering. (From the sides it is 12 in both.)
int IndicatorWindowInsetY();

}  // namespace tiva
