#pragma once
// The graphics screen shown on the headless screen: while it is open the
// headless screen draws text echoes into it and saves it in its shots.

#include "backend/headless/headless_screen.h"
#include "gfx/display.h"

namespace backend {

class HeadlessDisplay final : public gfx::Display {
 public:
  HeadlessDisplay(HeadlessScreen& device, gfx::Screen& screen);
  ~HeadlessDisplay() override;
  void screen_switched() override { device_.screen_switched(); }

 private:
  HeadlessScreen& device_;
  crt::ConsoleDevice* previous_ = nullptr;
};

}  // namespace backend
