#pragma once
// Where the graphics screen is shown: the window, or the headless screen of
// tests and machines without a display. The backend supplies them through
// its display host; the graphics operations only open one, tell it when the
// screen changes between text and graphics, and close it. While it is open it is also the
// console device, so keys, waits and text output go through it.

#include <memory>

#include "gfx/screen.h"

namespace gfx {

class Display {
 public:
  virtual ~Display() = default;
  // The screen switched between graphics and the text screen, or changed
  // its mode (its framebuffer may be new).
  virtual void screen_switched() = 0;
};

// What the backend gives the graphics layer from below, with SetDisplayHost:
// which display the settings choose and whether the host has one.
class DisplayHost {
 public:
  virtual ~DisplayHost() = default;
  // Whether a display can be opened at all (headless chosen, or a host
  // display present), without opening one.
  virtual bool available() = 0;
  // Opens the display for `screen` and makes it the console device;
  // nullptr when none can be opened.
  virtual std::unique_ptr<Display> open(Screen& screen) = 0;
  // Says on standard error why graphics found no display.
  virtual void explain_missing() = 0;
};
void SetDisplayHost(DisplayHost* host);

// Whether a display can be opened at all; false without a display host.
bool DisplayAvailable();

// Opens the display the settings choose for `screen` and makes it the
// console device; nullptr when none can be opened. Destroying it hands the
// console back to the device that was current before.
std::unique_ptr<Display> OpenDisplay(Screen& screen);

// Says once, on standard error, that graphics found no display and what to
// do about it; the program then reports its own failure as it does on a
// machine without a graphics adapter.
void ExplainMissingDisplay();

}  // namespace gfx
