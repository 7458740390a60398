#pragma once
// Puts the terminal back as the program found it on every way out: a
// normal end, Halt, a runtime error, or a signal (Ctrl-C, a kill, a
// crash). Ctrl-Z suspends with the terminal restored and picks up again
// with a fresh picture.

#include <string_view>

namespace crt::terminal_guard {

// Raw keyboard input on `fd`: no line editing, no echo; Ctrl-C still
// interrupts. Installs the handlers and the exit hook.
void EnterRawMode(int fd);

// The bytes the screen side writes to `fd` on the way out (colours reset,
// cursor below the picture); kept up to date as the picture changes.
void SetFarewell(int fd, std::string_view bytes);

// Restores the terminal now (the exit hook does this at the end).
void Leave();

// True once after the picture on the terminal was lost (a resize, or a
// return from suspension) and must be drawn anew.
bool TakeRedrawRequest();

}  // namespace crt::terminal_guard
