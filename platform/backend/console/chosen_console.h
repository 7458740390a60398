#pragma once
// The console device a program starts on, chosen by the settings when first
// needed: the headless screen with TIVA_DISPLAY=headless, else the host's
// terminal (or pipes). console_given.cpp hands it down at the program's
// start. A program that neither draws nor sounds (the command interpreter)
// links this alone and so loads no window or sound library: it starts in a
// fraction of the time, which counts where it is started every few seconds.

#include "text/console_device.h"

namespace backend {

crt::ConsoleDevice& ChosenStartDevice();

}  // namespace backend
