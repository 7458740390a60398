#pragma once
// The teacher console: start-up, configuration, splash screen and the
// dispatch loop over the screens of the selection dialogue.

#include "toolkit/edition.h"

namespace tiva {

// Runs the console of the edition given, from the graphics start to the
// confirmed exit; returns the program's exit code.
int RunConsole(const Edition& running);

// Start-up steps, each after the graphics screen is up.
void Install();                            // reads tiva.cfg
void Prep_Subj(std::string_view InstStr);  // subj := "по " + InstStr declined
void zastavka();                           // the splash screen; waits for a key

// The graphics settings the console keeps: background 0, the work area's
// fill (black in two-colour rendering, else the default white) and text
// centred both ways. Set at start-up and again when graphics come back
// from the text screen.
void SetConsoleGraphics();

// Clears the work area inside the screen frame in the current fill.
void ClearWorkArea();

// The fill the work area is cleared in: white, or black in two-colour
// rendering. Screens that fill their fields in other colours put it back
// when they end, so that the next screen is cleared in it.
void SetWorkAreaFill();

// One pass of the dispatch loop: the step of the current NumProc.
void DispatchStep();

}  // namespace tiva
