#pragma once
// Console screens are laid out for a 640 × 350 screen. A design x becomes
// x × (GetMaxX + 1) / 640 on the screen in use, a design y becomes
// y × (GetMaxY + 1) / 350, each rounded to the nearest pixel with halves
// away from zero. Distances that a screen gives in pixels stay as they are,
// except on a screen of fewer than 350 lines: there its vertical steps and
// bounds shrink in proportion (ScaleFixedY), or its lists would run off the
// 200-line screen; and on the 720-column screen its fixed places move right
// with the screen's middle (CentreFixedX).

namespace tiva {

int ScaleX(int design_x);
int ScaleY(int design_y);

// The rounding rule itself: value × screen / design to the nearest
// integer, halves away from zero.
int ScaleToScreen(int value, int screen, int design);

// A vertical distance in pixels of the 350-line screen on the screen in
// use: scaled like a design y on a screen of fewer lines, unchanged on
// 350 lines or more.
int ScaleFixedY(int pixels);

// A horizontal place in pixels of the 640-column screen on the screen in
// use: unchanged on 640 columns; on the wider Hercules screen moved by half
// the extra columns, so that a drawing placed in pixels stands centred as
// the design centres it, beside the scaled places.
int CentreFixedX(int pixels);

// Where a text line of design y stands when the line above it stands at
// line_above_y: at ScaleY(design_y), but never closer to that line than
// the font's height and one blank line, which design steps of 12 would be
// on a screen of fewer than 350 lines.
int LineBelowY(int design_y, int line_above_y);

// The horizontal centre of the screen, (GetMaxX + 1) / 2, where the boxes
// centre their lines.
int ScreenCentreX();

// The console's frame: an indicator over the whole screen, 5 pixels wide.
inline constexpr int kFrameWidth = 5;

// Where the title line and the hint line stand, centred on this y in the
// frame's top and bottom bands. In colour rendering the band's cyan face
// holds the 8-line letters: design y 12 and 339. In two-colour rendering
// the face is 6 lines, narrower than the letters, and design y 12 would
// put half of them on the window's black bevel: there the lines stand in
// the middle of the white strip that the face and the outer bevel make
// from the screen's edge to the window's bevel.
int TitleLineY();
int HintLineY();

}  // namespace tiva
