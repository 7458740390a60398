#include "core/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "core/runtime_error.h"

namespace rtl {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kMostUrgentHooks = 4;

// Read by the signal handler, so plain data.
volatile sig_atomic_t pending_signal = 0;
void (*urgent_hooks[kMostUrgentHooks])() = {};
volatile sig_atomic_t urgent_hook_count = 0;
bool catching = false;

[[noreturn]] void EndBySignal(int sig) {
  ::signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(sig);
  ::_exit(128 + sig);  // not reached: the signal ends the program
}

void OnStopSignal(int sig) {
  if (pending_signal == 0) {
    pending_signal = sig;
    return;
  }
  for (int i = 0; i < urgent_hook_count; ++i) urgent_hooks[i]();
  EndBySignal(sig);
}

}  // namespace

void CatchStopSignals() {
  if (catching) return;
  catching = true;
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  // Reads and writes carry on after the handler; waits come back early.
  action.sa_flags = SA_RESTART;
  action.sa_handler = OnStopSignal;
  for (const int sig : kStopSignals) {
    struct sigaction old {};
    ::sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &action, nullptr);
  }
}

void StopIfSignalled() {
  static bool stopping = false;  // a hook that waits does not stop again
  const int sig = pending_signal;
  if (sig == 0 || stopping) return;
  stopping = true;
  std::fflush(stdout);
  RunExitHooks();
  EndBySignal(sig);
}

void AddUrgentExitHook(void (*hook)()) {
  if (urgent_hook_count < kMostUrgentHooks) {
    urgent_hooks[urgent_hook_count] = hook;
    urgent_hook_count = urgent_hook_count + 1;
  }
}

}  // namespace rtl
