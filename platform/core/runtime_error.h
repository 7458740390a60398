#pragma once
// The one way a program of the kit stops on a runtime error: a one-line
// report on standard error ("Runtime error 2: file not found: test.in"),
// the cleanup hooks (terminal restored, window closed), and the error's
// code as exit code. Library code never prints or exits on its own.

#include <functional>
#include <string>
#include <string_view>

namespace rtl {

// Ends the program with exit code `code` after running the exit hooks.
[[noreturn]] void Halt(int code = 0);

// Reports runtime error `code` with `detail` (what went wrong, or the file
// it happened to) and ends the program with that code.
[[noreturn]] void RunError(int code, std::string_view detail = {});

// Plain text of a runtime error code ("file not found" for 2), translated
// by gettext in the program's text domain.
std::string_view RunErrorText(int code);

// The report line RunError writes, without its line end.
std::string RunErrorLine(int code, std::string_view detail);

// Registers a hook run, last registered first, when the program ends
// through Halt, RunError, a stop signal (stop_signals.h) or a normal return
// from main. Returns a handle for RemoveExitHook.
int AddExitHook(std::function<void()> hook);
void RemoveExitHook(int handle);

// Runs and clears the exit hooks now (used before exiting by other means).
void RunExitHooks();

}  // namespace rtl
