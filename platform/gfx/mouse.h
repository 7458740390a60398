#pragma once
// The mouse driver's functions (interrupt 33h) the programs use, over the
// window's pointer or the headless screen's key script. The driver is
// present while graphics is started; without it every function does
// nothing and Read reports (0, 0) with no button down. Positions are
// screen pixels.

namespace mouse {

inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

bool Installed();                               // function 0
void Show();                                    // function 1
void Hide();                                    // function 2
void Read(int& x, int& y, int& buttons);        // function 3
void MoveTo(int x, int y);                      // function 4
void SetHorizontalRange(int min_x, int max_x);  // function 7
void SetVerticalRange(int min_y, int max_y);    // function 8
// The presses and releases not yet read are dropped, as KillBuf drops the
// keys typed ahead; the buttons held stay as they are.
void ForgetClicks();

}  // namespace mouse
