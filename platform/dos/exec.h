#pragma once
// Program execution as DOS offers it: a program and a command tail. The
// tail is split into arguments at blanks and the program is started
// directly, never through a shell, so nothing in the tail can change what
// runs. The program path is a DOS path (mapped as dos_path.h says) or an
// absolute host path. The program's exit code is kept for DosExitCode.
//
// What the started program writes, on standard output or error, appears on
// the screen of the running program, as a DOS program's output appears on
// the one screen there is; its standard input is empty.

#include <string_view>

#include "dos/running_program.h"

namespace dos {

// Runs the program and waits for it (a stop signal meanwhile ends both).
// DosError afterwards: 0 when it ran, 2 when the program was not found (3
// when its directory was not), 8 when it could not be started.
void Exec(std::string_view program, std::string_view command_tail);
int DosError();
int DosExitCode();

// Kept for the programs that call it around Exec. There are no interrupt
// vectors of ours to swap, so it does nothing.
inline void SwapVectors() {}

}  // namespace dos
