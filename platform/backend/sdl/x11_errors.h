#pragma once
// X11's answer to a request for a window that is already gone. SDL wakes
// a program waiting for events by an event sent to its window over a
// second connection; the server may take one sent just before the window
// closes after the window is destroyed, and the error comes back when that
// connection is closed, where Xlib's own handler would end the program
// with exit code 1 at the very end of a normal run.

namespace backend {

// From now on, an event sent to a window that no longer exists is let
// pass; every other X11 error is handled as before.
void ForgiveEventsSentToGoneWindows();

}  // namespace backend
