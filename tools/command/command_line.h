#pragma once
// The interpreter's command line, "/C copy SOURCE [DESTINATION]" in code
// page 866: the copy done, its answers written on standard output in the
// host's text. Returns the exit code: 0 when the file was copied, otherwise
// the DOS error of copy_file.h. "--help" or "/?" alone is answered with the
// form it understands, and exit code 0.

#include <string>
#include <vector>

namespace command {

int RunCommandLine(const std::vector<std::string>& args);

}  // namespace command
