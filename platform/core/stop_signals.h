#pragma once
// The stop signals: Ctrl-C (SIGINT), a kill (SIGTERM) and a closed
// terminal (SIGHUP). A program stops on one as on a runtime error: the
// exit hooks run (the terminal restored, the window closed, an unfinished
// file removed), and then the program ends by the signal itself, so that a
// shell sees the signal's usual status (130 for Ctrl-C, 143 for a kill) and
// a script can tell it from a normal end.
//
// The hooks are not safe to run inside a signal handler, so the handler
// only notes the signal, and the program stops at its next wait (for a
// key, a delay, a started program) or before it begins another file that
// replaces one (dos/replacing_file.h). A program that has not come to a
// wait a quarter of a second later is stuck in the host (a read of a pipe
// or a share that does not answer): a watchdog then ends it after the
// urgent hooks alone, as a second stop signal does at once. The exit
// hooks themselves get a little more than half a second.

namespace rtl {

// Starts catching the stop signals; the first exit hook does so. A signal
// that the program was started to ignore (nohup) stays ignored.
void CatchStopSignals();

// Stops the program as described above when a stop signal has come.
void StopIfSignalled();

// Registers `hook` to run when a second stop signal ends the program at
// once; it must be safe to call from a signal handler.
void AddUrgentExitHook(void (*hook)());

}  // namespace rtl
