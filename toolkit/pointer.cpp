/*
 * Forwards pointer calls to the mouse layer and keeps no state of its own.
 */
#include "toolkit/pointer.h"

#include "gfx/mouse.h"

namespace tiva {

void MouseShow() {
  mouse::Show();
}
void MouseHide() {
  mouse::Hide();
}
void MouseRead(int& x, int& y, int& buttons) {
  mouse::Read(x, y, buttons);
}
void MouseMove(int x, int y) {
  mouse::MoveTo(x, y);
}

void MousePark() {
  mouse::SetHorizontalRange(640, 641);
  mouse::SetVerticalRange(390, 391);
}

bool MouseButtonDown() {
  // Zeroed so that without a mouse driver, when MouseRead does nothing, the answer is false.
  int x = 0, y = 0, buttons = 0;
  MouseRead(x, y, buttons);
  return (buttons & (mouse::kLeftButton | mouse::kRightButton)) != 0;
}

void MouseForgetClicks() {
  mouse::ForgetClicks();
}

}  // namespace tiva
