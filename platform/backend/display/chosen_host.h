#pragma once
// What the backend gives the layers below it: the console device a program
// starts on, its tone output and its display, each chosen by the settings
// when first needed; host_given.cpp hands them down at the program's start.

#include "gfx/display.h"
#include "text/console_device.h"
#include "text/sound.h"

namespace backend {

crt::ConsoleDevice& ChosenStartDevice();
crt::ToneOutput& ChosenToneOutput();
gfx::DisplayHost& ChosenDisplay();

}  // namespace backend
