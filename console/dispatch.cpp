// The dispatch loop's step: the number in NumProc names what runs next.
// The topic, problem and section menus first clear what their screen
// starts without (the topic, the problem marks, the section marks); every
// other screen runs directly.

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
  state.NumProc = kTopicsScreen;
}

}  // namespace

void DispatchStep() {
  switch (state.NumProc) {
    case kTopicsScreen:
      state.t0 = "0";
      break;
    case kProblemsScreen:
      state.z0.fill(0);
      break;
    case kSectionsScreen:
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
