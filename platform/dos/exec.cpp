/*
 * Runs one program at a time to its end, keeping its error and exit code in shared state until the
 * next Exec.
 */
#include "dos/exec.h"

#include "dos/running_program.h"

namespace dos {
namespace {

struct ExecState {
  int error = 0;
  int exit_code = 0;
};

ExecState& State() {
  static ExecState state;
  return state;
}

}  // namespace

int DosError() {
  return State().error;
}
int DosExitCode() {
  return State().exit_code;
}

void Exec(std::string_view program, std::string_view command_tail) {
  auto& state = State();
  // Cleared first, so a failed start leaves 0, not the previous program's code.
  state.exit_code = 0;
  RunningProgram started;
  state.error = started.start(program, command_tail, RunningProgram::Output::kShown);
  if (state.error != 0) return;
  while (!started.wait(100)) {
  }
  state.exit_code = started.exit_code();
}

}  // namespace dos
