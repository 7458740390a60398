#pragma once
// What the backend gives the layers below it besides the start device
// (backend/console): the tone output and the display, each chosen by the
// settings when first needed; host_given.cpp hands them down at the
// program's start.

#include "gfx/display.h"
#include "text/sound.h"

namespace backend {

crt::ToneOutput& ChosenToneOutput();
gfx::DisplayHost& ChosenDisplay();

}  // namespace backend
