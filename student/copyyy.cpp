// The copy of the material file: the command interpreter named by COMSPEC
// runs "copy" with the path of tiva_usr.cfg. What the interpreter writes
// shows on the screen; the next attempt or the viewer's frame covers it.

#include "dos/environment.h"
#include "dos/exec.h"
#include "student/student.h"

namespace student {

bool COPYYY() {
  dos::SwapVectors();
  dos::Exec(dos::GetEnv("COMSPEC"), CommandTail(state.PathInst));
  dos::SwapVectors();
  // Without the interpreter no material can ever arrive: this computer's
  // set-up needs mending, which neither waiting nor an earlier copy helps.
  if (dos::DosError() != 0) EndWithLine("Could not execute COMMAND.COM", 1);
  return dos::DosExitCode() == 0;
}

}  // namespace student
