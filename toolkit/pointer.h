#pragma once
// The pointer-device layer of the editions with a mouse. Each call does
// nothing when no mouse driver is installed. Positions are screen pixels.

namespace tiva {

void MouseShow();
void MouseHide();
void MouseRead(int& x, int& y, int& buttons);  // buttons: bit 0 left, bit 1 right
void MouseMove(int x, int y);
// Confines the pointer to a box outside the visible screen.
void MousePark();

// True when MouseRead reports the left or the right button down.
bool MouseButtonDown();

// Drops the clicks not yet read: a screen that waits for a click calls it
// as it opens, so that it is closed only by a click made on it, not by the
// rest of a double click that ended the screen before.
void MouseForgetClicks();

}  // namespace tiva
