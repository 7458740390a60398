#include "toolkit/chooser/transitions.h"
#include "toolkit/dialogs.h"
#include "toolkit/distribution/computer_part.h"
#include "toolkit/distribution/send_step.h"
#include "toolkit/state.h"

namespace tiva {

// One notice for the whole run, then every computer in ascending order
// gets the same material; the first failure ends the run.
void SendSameToAll() {
  const SendRun run;
  Send_Info();
  for (state.T = 0; state.T <= state.User_Kol - 1; ++state.T) {
    state.st = ComputerPart(state.T);
    if (!SendStep(state.st)) return;
  }
}

}  // namespace tiva
