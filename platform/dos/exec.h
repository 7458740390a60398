#pragma once
// Program execution as DOS offers it: a program and a command tail. The
// tail is split into arguments at blanks and the program is started
// directly, never through a shell, so nothing in the tail can change what
// runs. The program path is a DOS path (mapped as dos_path.h says) or an
// absolute host path. The program's exit code is kept for DosExitCode.

#include <string_view>

namespace dos {

// Runs the program and waits for it. DosError afterwards: 0 when it ran,
// 2 when the program was not found, 8 when it could not be started.
void Exec(std::string_view program, std::string_view command_tail);
int DosError();
int DosExitCode();

}  // namespace dos
