/*
 * Asks for the headless screen first and falls back to the host's console when that gives nullptr.
 */
#include "backend/console/chosen_console.h"
#include "backend/headless/headless_screen.h"
#include "backend/terminal/host_console.h"

namespace backend {

crt::ConsoleDevice& ChosenStartDevice() {
  if (crt::ConsoleDevice* headless = ChosenHeadlessScreen()) return *headless;
  return crt::HostConsole();
}

}  // namespace backend
