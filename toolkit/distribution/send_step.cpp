#include "toolkit/distribution/send_step.h"

#include <string>

#include "toolkit/material/crt_prr.h"
#include "toolkit/material/material_file.h"
#include "toolkit/state.h"

namespace tiva {

bool SendStep(std::string_view computer_part) {
  state.PathFinder =
      state.PathInst.str() + std::string(computer_part) + "\\" + std::string(kMaterialFile);
  crt_prr(state.PathFinder);
  return state.NumProc != kOutputModeScreen;
}

}  // namespace tiva
