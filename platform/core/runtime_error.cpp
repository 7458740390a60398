/*
 * Ends the program on Halt or a runtime error: buffered output is flushed, the registered exit
 * hooks run, and the process exits with the given code. The hooks sit in one process-wide table
 * that every way out drains through RunExitHooks, so whichever comes first does the cleanup and a
 * later call finds the table empty.
 */
#include "core/runtime_error.h"

#include <libintl.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "core/stop_signals.h"

namespace rtl {
namespace {

struct ExitHooks {
  // Keyed by handle; handles only grow, so the last entry is the newest hook.
  std::map<int, std::function<void()>> hooks;
  int next = 1;
  bool registered = false;
};

ExitHooks& exit_hooks() {
  static ExitHooks instance;
  return instance;
}

}  // namespace

int AddExitHook(std::function<void()> hook) {
  auto& h = exit_hooks();
  if (!h.registered) {
    h.registered = true;
    // The table was constructed just above, before this registration, so at exit the hooks run
    // before it is destroyed.
    std::atexit([] { RunExitHooks(); });
    CatchStopSignals();  // a stop signal runs the hooks too
  }
  h.hooks[h.next] = std::move(hook);
  return h.next++;
}

void RemoveExitHook(int handle) {
  exit_hooks().hooks.erase(handle);
}

void RunExitHooks() {
  auto& h = exit_hooks();
  while (!h.hooks.empty()) {
    auto last = std::prev(h.hooks.end());
    // Taken out of the table before the call: a hook that itself ends the program is not run
    // twice, and one that adds or removes hooks leaves no stale iterator, as each round looks up
    // the last entry afresh.
    auto hook = std::move(last->second);
    h.hooks.erase(last);
    hook();
  }
}

void Halt(int code) {
  std::fflush(stdout);
  RunExitHooks();
  std::exit(code);
}

// In the language of the text domain the program has bound, if it has
// bound one; in English otherwise.
std::string_view RunErrorText(int code) {
  switch (code) {
    case 2:
      return gettext("file not found");
    case 3:
      return gettext("path not found");
    case 4:
      return gettext("too many open files");
    case 5:
      return gettext("file access denied");
    case 100:
      return gettext("disk read error");
    case 101:
      return gettext("disk write error");
    case 102:
      return gettext("file not assigned");
    case 103:
      return gettext("file not open");
    case 104:
      return gettext("file not open for input");
    case 105:
      return gettext("file not open for output");
    case 106:
      return gettext("invalid numeric format");
    case 200:
      return gettext("division by zero");
    case 201:
      return gettext("range check error");
    case 202:
      return gettext("stack overflow");
    case 203:
      return gettext("heap overflow");
    case 204:
      return gettext("invalid pointer operation");
    case 205:
      return gettext("floating point overflow");
    case 207:
      return gettext("invalid floating point operation");
    default:
      return gettext("runtime error");
  }
}

std::string RunErrorLine(int code, std::string_view detail) {
  std::string line =
      "Runtime error " + std::to_string(code) + ": " + std::string(RunErrorText(code));
  // Without detail no second colon is added: code 200 alone gives "Runtime error 200: division by
  // zero".
  if (!detail.empty()) line.append(": ").append(detail);
  return line;
}

void RunError(int code, std::string_view detail) {
  std::fflush(stdout);
  RunExitHooks();  // the terminal is restored before the report is written
  std::fprintf(stderr, "%s\n", RunErrorLine(code, detail).c_str());
  std::exit(code);
}

}  // namespace rtl
