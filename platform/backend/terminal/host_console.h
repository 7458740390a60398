#pragma once
// The console device of the host: standard input and output, each a
// terminal or a pipe. It is the device at start and again after a window
// is closed.

#include "text/console_device.h"

namespace crt {

ConsoleDevice& HostConsole();

}  // namespace crt
