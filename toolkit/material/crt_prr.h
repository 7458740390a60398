#pragma once
// The material file of the current selection, for the screen, the printer
// or a student computer.

#include <string_view>

namespace tiva {

// Builds the material file at PathFind from the bank of topic t0 with the
// marks z0 and s0 and the heading switch PunktOn. A failure is shown in
// the message box and sets NumProc to kOutputModeScreen; on success
// NumProc is unchanged.
void crt_prr(std::string_view PathFind);

}  // namespace tiva
