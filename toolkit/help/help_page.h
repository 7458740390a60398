#pragma once
// The help page of the mouse edition: F1 shows the page of the current
// screen in a bolted box over it, until a key or a mouse button; then the
// screen is as it was. The pages are in the help file "tiva.hlp" of the
// current directory, ten lines each: page k is lines 10k + 1 to 10k + 10,
// each shown up to its first 40 characters, lines missing at the end of
// the file as empty ones.

#include "toolkit/state.h"

namespace tiva {

// Shows page k (a screen's NumProc; the number entries show page 0). The
// key that closes the page is read and dropped, an extended key whole. A
// missing help file is shown in the message box and ends the program with
// exit code 0.
void Help_Page(int16 k);

}  // namespace tiva
