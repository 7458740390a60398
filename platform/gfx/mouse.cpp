#include "gfx/mouse.h"

#include <algorithm>

#include "core/stop_signals.h"
#include "dos/clock.h"
#include "gfx/mouse_driver.h"
#include "text/console_device.h"

namespace gfx {
namespace {

// Changes kept for reading; beyond them the newest change takes the place
// of the one before it, so that the buttons held are never lost.
constexpr std::size_t kQueuedButtonChanges = 16;
// How long a change waits for a read.
constexpr std::int64_t kButtonChangeLifeMs = 500;

}  // namespace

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
  button_changes.clear();
  show_count = -1;
  ++version;
}

void MouseDriver::place(int new_x, int new_y) {
  x = std::clamp(new_x, min_x, max_x);
  y = std::clamp(new_y, min_y, max_y);
  ++version;
}

void MouseDriver::button_changed(int bit, bool down) {
  buttons = down ? buttons | bit : buttons & ~bit;
  if (button_changes.size() == kQueuedButtonChanges) button_changes.pop_back();
  button_changes.push_back({buttons, x, y, dos::NowMs()});
}

MouseDriver::ButtonChange MouseDriver::take_reading() {
  const std::int64_t now = dos::NowMs();
  while (!button_changes.empty() && now - button_changes.front().at_ms > kButtonChangeLifeMs)
    button_changes.pop_front();
  if (button_changes.empty()) return {buttons, x, y, now};
  const ButtonChange oldest = button_changes.front();
  button_changes.pop_front();
  return oldest;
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
  auto& m = Mouse();
  const gfx::MouseDriver::ButtonChange reading =
      m.installed ? m.take_reading() : gfx::MouseDriver::ButtonChange{};
  x = reading.x;
  y = reading.y;
  buttons = reading.buttons;
}

void ForgetClicks() {
  Mouse().button_changes.clear();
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
