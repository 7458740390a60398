#include "core/stop_signals.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

#include "core/runtime_error.h"

namespace rtl {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kMostUrgentHooks = 4;
// How long a signalled program may take to reach its next wait, and then
// how long its exit hooks may take, before the watchdog ends it.
constexpr long kToNextWaitMs = 250;
constexpr long kForExitHooksMs = 600;

// Read by the signal handlers, so plain data.
volatile sig_atomic_t pending_signal = 0;
volatile sig_atomic_t stopping = 0;  // the exit hooks have begun
volatile sig_atomic_t hooks_timed = 0;
void (*urgent_hooks[kMostUrgentHooks])() = {};
volatile sig_atomic_t urgent_hook_count = 0;
bool catching = false;
timer_t watchdog{};
bool have_watchdog = false;

[[noreturn]] void EndBySignal(int sig) {
  ::signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(sig);
  ::_exit(128 + sig);  // not reached: the signal ends the program
}

[[noreturn]] void EndNow(int sig) {
  for (int i = 0; i < urgent_hook_count; ++i) urgent_hooks[i]();
  EndBySignal(sig);
}

void ArmWatchdog(long ms) {
  if (!have_watchdog) return;
  itimerspec when{};
  when.it_value.tv_sec = ms / 1000;
  when.it_value.tv_nsec = ms % 1000 * 1000000;
  ::timer_settime(watchdog, 0, &when, nullptr);
}

void OnStopSignal(int sig) {
  if (pending_signal != 0) EndNow(sig);
  pending_signal = sig;
  ArmWatchdog(kToNextWaitMs);
}

// A program that has not reached a wait since the signal is stuck in one
// of the host's (a read of a pipe or of a share that does not answer, an
// open): it ends now. One in its exit hooks gets a little longer.
void OnWatchdog(int) {
  if (stopping != 0 && hooks_timed == 0) {
    hooks_timed = 1;
    ArmWatchdog(kForExitHooksMs);
    return;
  }
  EndNow(pending_signal);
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
  struct sigaction on_watchdog {};
  sigemptyset(&on_watchdog.sa_mask);
  on_watchdog.sa_flags = SA_RESTART;
  on_watchdog.sa_handler = OnWatchdog;
  ::sigaction(SIGALRM, &on_watchdog, nullptr);
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGALRM;
  have_watchdog = ::timer_create(CLOCK_MONOTONIC, &event, &watchdog) == 0;
}

void StopIfSignalled() {
  const int sig = pending_signal;
  if (sig == 0 || stopping != 0) return;  // a hook that waits does not stop again
  stopping = 1;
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
