#pragma once
// The state behind the mouse functions, shared with the displays that feed
// it: the pointer's position (kept inside its confining ranges), the
// buttons held, and the show counter (the pointer is drawn while it is 0;
// it starts at −1, Show raises it up to 0, Hide lowers it).
//
// A press or release of a button is an event: it waits, in order, until a
// read takes it, so that a click whose press and release both come
// between two reads of a program polling the mouse is still seen as a
// press and then a release. It waits half a second at most: clicks on a
// screen that does not look at the mouse are not left for a later one.

#include <cstdint>
#include <deque>
#include <functional>

namespace gfx {

struct MouseDriver {
  bool installed = false;
  int x = 0, y = 0;
  int buttons = 0;
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  int show_count = -1;
  std::uint64_t version = 0;  // bumped when the drawn pointer changes
  // The buttons and position after each change of the buttons not yet
  // read, oldest first; the newest is the buttons held now.
  struct ButtonChange {
    int buttons = 0, x = 0, y = 0;
    std::int64_t at_ms = 0;  // on the platform's clock
  };
  std::deque<ButtonChange> button_changes;
  // Set by a display that can move the host's pointer along.
  std::function<void(int x, int y)> warp_host_pointer;

  bool visible() const { return installed && show_count >= 0; }
  // Installs the driver for a screen of this size: pointer hidden in the
  // middle, confined to the screen.
  void reset(int width, int height);
  void uninstall();
  // The pointer moves to (x, y) within its ranges.
  void place(int new_x, int new_y);
  // The button of this bit goes down or up where the pointer is.
  void button_changed(int bit, bool down);
  // What a read of the mouse reports: the oldest change not yet read, or
  // the buttons held and the pointer's position.
  ButtonChange take_reading();
};

MouseDriver& Mouse();

}  // namespace gfx
