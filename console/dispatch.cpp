// The dispatch loop's step: the number in NumProc names what runs next.
// States 0, 1 and 2 first clear what their screen starts without (the
// topic, the problem marks, the section marks); every other state runs
// its screen directly.

#include "console/console.h"
#include "console/screens.h"
#include "text/crt.h"
#include "toolkit/dialogs.h"
#include "toolkit/key_wait.h"
#include "toolkit/state.h"

namespace tiva {

namespace {

// A state whose screen this build does not have keeps the frame on the
// screen and waits for a key, which asks whether to leave the program;
// declining goes back to the topic menu.
void NoScreen() {
  if (ReadConsoleKey() == 0) crt::ReadKey();
  Exit_on_F10();
  state.NumProc = 0;
}

}  // namespace

void DispatchStep() {
  switch (state.NumProc) {
    case 0:
      state.t0 = "0";
      break;
    case 1:
      state.z0.fill(0);
      break;
    case 2:
      state.s0.fill(0);
      break;
    default:
      break;
  }
  const auto& screens = ScreenTable();
  const auto screen = screens.find(state.NumProc);
  if (screen != screens.end())
    screen->second();
  else
    NoScreen();
}

}  // namespace tiva
