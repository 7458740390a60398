/*
 * Holds the one DisplayHost pointer the backend registers and passes requests on to it, answering
 * false, nullptr or nothing at all while no host is set.
 */
#include "gfx/display.h"

namespace gfx {
namespace {

DisplayHost*& Host() {
  static DisplayHost* host = nullptr;
  return host;
}

}  // namespace

void SetDisplayHost(DisplayHost* host) {
  Host() = host;
}

bool DisplayAvailable() {
  return Host() != nullptr && Host()->available();
}

std::unique_ptr<Display> OpenDisplay(Screen& screen) {
  if (Host() == nullptr) return nullptr;
  return Host()->open(screen);
}

void ExplainMissingDisplay() {
  static bool said = false;
  if (said) return;
  said = true;
  if (Host() != nullptr) Host()->explain_missing();
}

}  // namespace gfx
