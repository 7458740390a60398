#pragma once
// The state behind the mouse functions, shared with the displays that feed
// it: the pointer's position (kept inside its confining ranges), the
// buttons held, and the show counter (the pointer is drawn while it is 0;
// it starts at −1, Show raises it up to 0, Hide lowers it).

#include <cstdint>
#include <functional>

namespace gfx {

struct MouseDriver {
  bool installed = false;
  int x = 0, y = 0;
  int buttons = 0;
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  int show_count = -1;
  std::uint64_t version = 0;  // bumped when the drawn pointer changes
  // Set by a display that can move the host's pointer along.
  std::function<void(int x, int y)> warp_host_pointer;

  bool visible() const { return installed && show_count >= 0; }
  // Installs the driver for a screen of this size: pointer hidden in the
  // middle, confined to the screen.
  void reset(int width, int height);
  void uninstall();
  // The pointer moves to (x, y) within its ranges.
  void place(int new_x, int new_y);
};

MouseDriver& Mouse();

}  // namespace gfx
