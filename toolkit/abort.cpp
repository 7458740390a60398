/*
 * Prints a message with the text of the graphics result, then halts with exit code 1.
 */
#include "core/runtime_error.h"
#include "gfx/graph.h"
#include "text/console_io.h"
#include "toolkit/dialogs.h"

namespace tiva {

void Abort(std::string_view Msg) {
  crt::WriteLn(Msg, ": ", graph::GraphErrorMsg(graph::GraphResult()));
  rtl::Halt(1);
}

}  // namespace tiva
