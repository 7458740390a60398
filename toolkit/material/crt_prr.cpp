/*
 * Builds one material file from the global selection, opening the bank anew at each call, and
 * reports a failure to the user.
 */
#include "toolkit/material/crt_prr.h"

#include "toolkit/dialogs.h"
#include "toolkit/material/material_assembly.h"
#include "toolkit/state.h"

namespace tiva {

void crt_prr(std::string_view PathFind) {
  const Assembly result =
      AssembleMaterial({state.t0.view(), state.z0, state.s0, state.PunktOn}, PathFind);
  if (result == Assembly::kWritten) return;
  Stop(AssemblyFailureText(result, PathFind));
  state.NumProc = kOutputModeScreen;
}

}  // namespace tiva
