#pragma once
// Console screens are laid out for a 640 × 350 screen. A design x becomes
// x × (GetMaxX + 1) / 640 on the screen in use, a design y becomes
// y × (GetMaxY + 1) / 350, each rounded to the nearest pixel with halves
// away from zero.

namespace tiva {

int ScaleX(int design_x);
int ScaleY(int design_y);

// The rounding rule itself: value × screen / design to the nearest
// integer, halves away from zero.
int ScaleToScreen(int value, int screen, int design);

// The horizontal centre of the screen, (GetMaxX + 1) / 2, where the boxes
// centre their lines.
int ScreenCentreX();

}  // namespace tiva
