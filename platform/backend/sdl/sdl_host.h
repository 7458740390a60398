#pragma once
// What the SDL part offers the rest of the backend, without SDL's headers,
// which stay private to this part: the window and the host's sound.

#include <memory>

#include "gfx/display.h"
#include "gfx/screen.h"
#include "text/sound.h"

namespace backend {

// The window showing `screen`, made the console device; nullptr when the
// host's display cannot be opened.
std::unique_ptr<gfx::Display> OpenWindow(gfx::Screen& screen);

// The PC speaker through the host's sound, opened on the first tone.
crt::ToneOutput& HostSound();

}  // namespace backend
