#include "core/cp866.h"
#include "toolkit/chooser/transitions.h"
#include "toolkit/dialogs.h"
#include "toolkit/distribution/computer_part.h"
#include "toolkit/distribution/send_step.h"
#include "toolkit/state.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr std::string_view kNoComputers = "В TIVA.CFG не задано число ПЭВМ (USERKOL)"_cp;

}  // namespace

// One notice for the whole run, then every computer in ascending order
// gets the same material; the first failure ends the run. A classroom of
// no computers (USERKOL 0, or no number) is told so: else the send would
// end at once and show nothing.
void SendSameToAll() {
  if (state.User_Kol <= 0) {
    Stop(kNoComputers);
    return;
  }
  const SendRun run;
  Send_Info();
  for (state.T = 0; state.T <= state.User_Kol - 1; ++state.T) {
    state.st = ComputerPart(state.T);
    if (!SendStep(state.st)) return;
  }
}

}  // namespace tiva
