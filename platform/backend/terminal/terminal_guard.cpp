/*
 * Keeps the terminal's original settings, its raw settings and the farewell bytes in one static
 * record that normal code fills and signal handlers use. Restoring writes the farewell, then puts
 * the settings back, and marks each as done, so the several ways out may all call it. Suspending
 * restores in the same way but keeps copies, from which it sets everything up again afterwards.
 */
#include "backend/terminal/terminal_guard.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/runtime_error.h"
#include "core/stop_signals.h"

namespace crt::terminal_guard {
namespace {

// Everything here is read by signal handlers, so it is plain data.
struct Saved {
  int input_fd = -1;
  termios original{};
  termios raw{};
  // Set only after the raw settings were accepted, so a restore never applies settings that were
  // not saved.
  volatile sig_atomic_t raw_on = 0;
  int output_fd = -1;
  char farewell[96] = {};
  volatile sig_atomic_t farewell_size = 0;
  volatile sig_atomic_t redraw = 0;
  bool handlers_installed = false;
};

Saved saved;

// The stop signals (Ctrl-C, a kill, a hang-up) run the exit hooks, this
// guard's among them (core/stop_signals.h); these end the program at once.
constexpr int kFatalSignals[] = {SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE};

void WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t done = ::write(fd, bytes, size);
    if (done <= 0) return;
    bytes += done;
    size -= static_cast<std::size_t>(done);
  }
}

// Async-signal-safe.
void RestoreNow() {
  // The farewell goes first, and TCSADRAIN lets it drain before the settings change.
  if (saved.farewell_size > 0 && saved.output_fd >= 0) {
    WriteAll(saved.output_fd, saved.farewell, static_cast<std::size_t>(saved.farewell_size));
    saved.farewell_size = 0;
  }
  if (saved.raw_on) {
    ::tcsetattr(saved.input_fd, TCSADRAIN, &saved.original);
    saved.raw_on = 0;
  }
}

void ApplyRaw() {
  if (saved.input_fd >= 0 && ::tcsetattr(saved.input_fd, TCSADRAIN, &saved.raw) == 0)
    saved.raw_on = 1;
}

// The raised signal is held back until this handler returns; its default action then ends the
// program, and the parent sees the true cause.
void OnFatalSignal(int sig) {
  RestoreNow();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void OnSuspend(int) {
  const int saved_errno = errno;
  // RestoreNow clears the size and the raw flag, so both are copied first to be put back after the
  // stop.
  char farewell[sizeof saved.farewell];
  const auto farewell_size = saved.farewell_size;
  std::memcpy(farewell, saved.farewell, sizeof farewell);
  const bool was_raw = saved.raw_on;
  RestoreNow();
  ::signal(SIGTSTP, SIG_DFL);
  // SIGTSTP is blocked while its own handler runs; without unblocking it, the raise below would
  // not stop the program here.
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  ::raise(SIGTSTP);  // stops here until the shell continues the program
  ::signal(SIGTSTP, OnSuspend);
  std::memcpy(saved.farewell, farewell, sizeof farewell);
  saved.farewell_size = farewell_size;
  if (was_raw) ApplyRaw();
  saved.redraw = 1;
  errno = saved_errno;
}

void OnContinue(int) {
  // Continued after a stop that was not ours: the shell may have reset the
  // terminal.
  const int saved_errno = errno;
  // During OnSuspend's own stop the flag is 0, so raw mode is left for OnSuspend to set.
  if (saved.raw_on) ApplyRaw();
  saved.redraw = 1;
  errno = saved_errno;
}

void OnResize(int) {
  saved.redraw = 1;
}

// Reached from both EnterRawMode and SetFarewell; the flag keeps the exit hooks from being added
// twice.
void InstallHandlers() {
  if (saved.handlers_installed) return;
  saved.handlers_installed = true;
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnFatalSignal;
  for (const int sig : kFatalSignals) {
    struct sigaction old {};
    ::sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // started to ignore it (nohup)
    ::sigaction(sig, &action, nullptr);
  }
  action.sa_handler = OnSuspend;
  ::sigaction(SIGTSTP, &action, nullptr);
  action.sa_handler = OnContinue;
  ::sigaction(SIGCONT, &action, nullptr);
  action.sa_handler = OnResize;
  ::sigaction(SIGWINCH, &action, nullptr);
  rtl::AddExitHook([] { RestoreNow(); });
  rtl::AddUrgentExitHook(RestoreNow);
}

}  // namespace

void EnterRawMode(int fd) {
  if (::tcgetattr(fd, &saved.original) != 0) return;
  saved.input_fd = fd;
  saved.raw = saved.original;
  // Without ICRNL, Enter arrives as CR, and without IXON, Ctrl-S and Ctrl-Q arrive as keys. ISIG
  // is left alone, so Ctrl-C and Ctrl-Z still raise signals.
  saved.raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT | PARMRK);
  saved.raw.c_lflag &= ~(ICANON | ECHO | ECHONL | IEXTEN);
  // A read returns at once, with 0 when nothing waits, so readers must poll first.
  saved.raw.c_cc[VMIN] = 0;
  saved.raw.c_cc[VTIME] = 0;
  // Handlers come before raw mode, so that a signal in between does not leave the terminal raw.
  InstallHandlers();
  ApplyRaw();
}

void SetFarewell(int fd, std::string_view bytes) {
  InstallHandlers();
  saved.output_fd = fd;
  // The size is zeroed before the copy and set after it, since a handler may look in between.
  saved.farewell_size = 0;
  // 95 bytes fit; 96 or more leave no farewell at all instead of a control sequence cut in half.
  const std::size_t size = bytes.size() < sizeof saved.farewell ? bytes.size() : 0;
  std::memcpy(saved.farewell, bytes.data(), size);
  saved.farewell_size = static_cast<sig_atomic_t>(size);
}

void Leave() {
  RestoreNow();
}

bool TakeRedrawRequest() {
  if (!saved.redraw) return false;
  // Cleared before the caller draws, so a resize during the drawing asks for another.
  saved.redraw = 0;
  return true;
}

}  // namespace crt::terminal_guard
