#pragma once
// The printers of the material file "v0.dan": sheet by sheet, the teacher
// inserting each sheet and pressing Enter to print it or Esc to stop.
// Both end with NumProc = kOutputModeScreen, back to that menu, and leave
// Num_Of_List at the number of the sheet after the last one printed.

#include "core/short_string.h"
#include "toolkit/state.h"

namespace tiva {

// On the graphics screen, inside the console's frame, with the key hint in
// the frame's bottom band. Resets PunktOn to 0, so that the screen output
// that follows has section headings again.
void pof_ppp();

// On the 80 × 25 text screen, with a box of key hints in the last three
// rows; asks first to get the printer ready. The caller switches to the
// text screen before and back after. Uses NumProc and Num_Of_List.
void pof_tiv(rtl::String& t0, mas& z0, mas1& s0, int16& NumProc, int16& Num_Of_List);

}  // namespace tiva
