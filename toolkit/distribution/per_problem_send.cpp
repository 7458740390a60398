#include "toolkit/distribution/per_problem_send.h"

#include "gfx/graph.h"
#include "toolkit/dialogs.h"
#include "toolkit/distribution/computer_part.h"
#include "toolkit/distribution/send_step.h"
#include "toolkit/state.h"

namespace tiva {

void SendByComputerNumbers() {
  const SendRun run;
  int y15 = 1;  // the last problem found for the computer being served
  for (int j = 0; j <= state.User_Kol - 1; ++j) {
    bool GH = false;  // the computer has at least one problem
    for (int k = 1; k <= 24; ++k) {
      if (state.Number_PC[k] == "  ") continue;
      const int n = ComputerNumber(state.Number_PC[k]);
      // An entry naming no computer of the classroom leaves its mark alone.
      if (n < 0 || n >= state.User_Kol) continue;
      state.z0[k] = n == j ? 1 : 0;
      if (n == j) {
        y15 = k;
        GH = true;
      }
    }
    if (!GH) continue;
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    Send_Info();
    if (!SendStep(state.Number_PC[y15])) return;
  }
}

}  // namespace tiva
