#include "gfx/graph.h"
#include "toolkit/bolt.h"
#include "toolkit/controls.h"
#include "toolkit/design_space.h"
#include "toolkit/panel.h"
#include "toolkit/state.h"

namespace tiva {

namespace {

// Letters keep this far from the raised bevel.
constexpr int kCaptionMargin = 2;

// The rectangle a button is drawn in. A caption wider than the face (30
// letters fill a 240-pixel button to its edges) widens it away from the
// middle of the screen, where the entry boxes of the computer-number
// screen stand beside the columns: a column left of the middle grows to
// the left, one right of it to the right, a button across it both ways.
// A button whose caption fits keeps its rectangle.
ButtonRect DrawnRect(const Button& button) {
  ButtonRect r{button.X1, button.Y1, button.X2, button.Y2};
  const int room = r.X2 - r.X1 + 1 - 2 * (4 + kCaptionMargin);
  const int overflow = graph::TextWidth(button.Message.view()) - room;
  if (overflow <= 0) return r;
  const int middle = ScreenCentreX();
  if (r.X2 < middle) {
    r.X1 = static_cast<int16>(r.X1 - overflow);
  } else if (r.X1 > middle) {
    r.X2 = static_cast<int16>(r.X2 + overflow);
  } else {
    r.X1 = static_cast<int16>(r.X1 - (overflow + 1) / 2);
    r.X2 = static_cast<int16>(r.X2 + (overflow + 1) / 2);
  }
  return r;
}

void DrawButton(const Button& button, int bevel_width, int text_dx, int text_dy) {
  const ButtonRect r = DrawnRect(button);
  DrawPanel(r.X1, r.Y1, r.X2, r.Y2, bevel_width, OutBold, button.Bolted,
            static_cast<unsigned>(button.Color_Bk));
  const int centre_x = (r.X1 + r.X2) / 2;
  const int centre_y = (r.Y1 + r.Y2) / 2;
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
