#pragma once
// A screen that uses every drawing operation the kit's programs use, drawn
// as the console draws its dialogue: a bevelled frame, a bolted panel with
// Russian text, buttons, fill patterns, rings, the menu arrow saved and put
// back, box-drawing text, and a page that is drawn but not shown.

namespace gfx_test {

void DrawScene();

// The console's screw head, centred at (x, y), round on the screen.
void DrawBolt(int x, int y);

}  // namespace gfx_test
