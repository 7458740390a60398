#include "gfx/mouse.h"

#include <algorithm>

#include "core/stop_signals.h"
#include "gfx/mouse_driver.h"
#include "text/console_device.h"

namespace gfx {

MouseDriver& Mouse() {
  static MouseDriver driver;
  return driver;
}

void MouseDriver::reset(int width, int height) {
  auto keep_warp = std::move(warp_host_pointer);
  *this = MouseDriver{};
  warp_host_pointer = std::move(keep_warp);
  installed = true;
  max_x = width - 1;
  max_y = height - 1;
  x = width / 2;
  y = height / 2;
}

void MouseDriver::uninstall() {
  installed = false;
  buttons = 0;
  show_count = -1;
  ++version;
}

void MouseDriver::place(int new_x, int new_y) {
  x = std::clamp(new_x, min_x, max_x);
  y = std::clamp(new_y, min_y, max_y);
  ++version;
}

}  // namespace gfx

namespace mouse {

using gfx::Mouse;

bool Installed() {
  return Mouse().installed;
}

void Show() {
  auto& m = Mouse();
  if (!m.installed || m.show_count >= 0) return;
  ++m.show_count;
  ++m.version;
}

void Hide() {
  auto& m = Mouse();
  if (!m.installed) return;
  --m.show_count;
  ++m.version;
}

void Read(int& x, int& y, int& buttons) {
  // Reading the mouse is a wait for it: host input is taken in, so the
  // pointer moves and the picture is shown.
  rtl::StopIfSignalled();
  if (Mouse().installed && !crt::Device().pump(0)) crt::InputEnded();
  const auto& m = Mouse();
  x = m.installed ? m.x : 0;
  y = m.installed ? m.y : 0;
  buttons = m.installed ? m.buttons : 0;
}

void MoveTo(int x, int y) {
  auto& m = Mouse();
  if (!m.installed) return;
  m.place(x, y);
  if (m.warp_host_pointer) m.warp_host_pointer(m.x, m.y);
}

void SetHorizontalRange(int min_x, int max_x) {
  auto& m = Mouse();
  if (!m.installed) return;
  m.min_x = std::min(min_x, max_x);
  m.max_x = std::max(min_x, max_x);
  m.place(m.x, m.y);
}

void SetVerticalRange(int min_y, int max_y) {
  auto& m = Mouse();
  if (!m.installed) return;
  m.min_y = std::min(min_y, max_y);
  m.max_y = std::max(min_y, max_y);
  m.place(m.x, m.y);
}

}  // namespace mouse
