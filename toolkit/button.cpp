/*
 * Draws a button as a raised panel with its caption on top; the shown and pressed states differ
 * only in bevel width and caption offset.
 */
#include "toolkit/bolt.h"
#include "toolkit/controls.h"
#include "toolkit/panel.h"

namespace tiva {

namespace {

void DrawButton(const Button& button, int bevel_width, int text_dx, int text_dy) {
  DrawPanel(button.X1, button.Y1, button.X2, button.Y2, bevel_width, OutBold, button.Bolted,
            static_cast<unsigned>(button.Color_Bk));
  const int centre_x = (button.X1 + button.X2) / 2;
  const int centre_y = (button.Y1 + button.Y2) / 2;
  PutBoltText(centre_x + text_dx, centre_y + text_dy, button.Message,
              static_cast<unsigned>(button.Color_Sym), static_cast<unsigned>(button.Color_Bk));
}

}  // namespace

void Button::Show() {
  DrawButton(*this, 4, 0, 0);
}
void Button::Press() {
  DrawButton(*this, 2, 3, 2);
}
// A full repaint covers the pressed look, so no saved picture is needed.
void Button::UnPress() {
  Show();
}

}  // namespace tiva
