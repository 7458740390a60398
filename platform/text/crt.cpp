#include "text/crt.h"

#include "core/stop_signals.h"
#include "dos/clock.h"
#include "text/console_device.h"
#include "text/keyboard.h"
#include "text/text_screen.h"

namespace crt {

void ClrScr() {
  ClearWindow(Screen());
  Device().screen_changed();
}

void ClrEol() {
  ClearToLineEnd(Screen());
  Device().screen_changed();
}

void GotoXY(int x, int y) {
  auto& s = Screen();
  // Coordinates outside the window are ignored, as on the classic screen.
  if (x < 1 || y < 1 || x > s.win_x2 - s.win_x1 + 1 || y > s.win_y2 - s.win_y1 + 1) return;
  s.cursor_x = s.win_x1 + x - 1;
  s.cursor_y = s.win_y1 + y - 1;
  ++s.version;
  Device().screen_changed();
}

int WhereX() {
  return Screen().cursor_x - Screen().win_x1 + 1;
}
int WhereY() {
  return Screen().cursor_y - Screen().win_y1 + 1;
}

void Window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x1 > x2 || y1 > y2 || x2 > kColumns || y2 > kRows) return;
  auto& s = Screen();
  s.win_x1 = x1;
  s.win_y1 = y1;
  s.win_x2 = x2;
  s.win_y2 = y2;
  s.cursor_x = x1;
  s.cursor_y = y1;
  ++s.version;
  Device().screen_changed();
}

// The attribute byte: blink bit 7, background bits 4-6, foreground 0-3.
void TextColor(int color) {
  auto& s = Screen();
  s.attr = static_cast<std::uint8_t>((s.attr & 0x70) | (color & 0x8F));
  ++s.version;
}

void TextBackground(int color) {
  auto& s = Screen();
  s.attr = static_cast<std::uint8_t>((s.attr & 0x8F) | ((color & 0x07) << 4));
  ++s.version;
}

char ReadKey() {
  rtl::StopIfSignalled();
  while (!KeyByteWaiting())
    if (!Device().pump(-1)) InputEnded();
  return static_cast<char>(TakeKeyByte());
}

bool KeyPressed() {
  rtl::StopIfSignalled();
  if (KeyByteWaiting()) return true;
  if (!Device().pump(0)) InputEnded();
  if (KeyByteWaiting()) return true;
  // A poll that finds nothing lets a little virtual time pass, so that a
  // loop waiting for a key or for the clock comes to its end.
  dos::AdvanceVirtualClock(1);
  return false;
}

bool WaitForInput(int timeout_ms) {
  rtl::StopIfSignalled();
  if (KeyByteWaiting()) return true;
  if (!Device().pump(timeout_ms)) InputEnded();
  return KeyByteWaiting();
}

void Delay(unsigned ms) {
  rtl::StopIfSignalled();
  Device().idle(static_cast<int>(ms));
}

}  // namespace crt
