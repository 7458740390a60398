#pragma once
// The command interpreter of the platform. A DOS machine always has one
// and names it in COMSPEC; ours is the kit's tiva_command, which lies in
// the folder of the running program, unless the host's COMSPEC names
// another.
//
// Its name reaches a program in code page 866, which lacks most of the
// world's letters: a kit unpacked under /home/josé would be named with a
// "?" in place of the "é" and could not be started. So the platform keeps
// the host's own path of the interpreter and runs it whenever a program
// asks for the interpreter by the name the platform gave it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

// The interpreter's path (CP866), for Exec with a tail like "/C copy ...".
std::string CommandInterpreter();

// The host path of the interpreter when `program` is its CP866 name.
std::optional<std::filesystem::path> InterpreterHostPath(std::string_view program);

}  // namespace dos
