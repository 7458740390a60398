#pragma once
// The command interpreter of the platform. A DOS machine always has one
// and names it in COMSPEC; ours is the kit's tiva_command, which lies in
// the folder of the running program, unless the host's COMSPEC names
// another.

#include <string>

namespace dos {

// The interpreter's path (CP866), for Exec with a tail like "/C copy ...".
std::string CommandInterpreter();

}  // namespace dos
