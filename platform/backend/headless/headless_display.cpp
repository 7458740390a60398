#include "backend/headless/headless_display.h"

namespace backend {

HeadlessDisplay::HeadlessDisplay(HeadlessScreen& device, gfx::Screen& screen) : device_(device) {
  // The headless screen is normally the console device from the start;
  // where it is not yet, it becomes it while graphics is shown.
  if (&crt::Device() != &device_) previous_ = crt::SetDevice(&device_);
  device_.attach(&screen);
}

HeadlessDisplay::~HeadlessDisplay() {
  device_.attach(nullptr);
  if (previous_) crt::SetDevice(previous_);
}

}  // namespace backend
