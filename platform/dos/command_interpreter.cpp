/*
 * Takes the host's COMSPEC when it is set and not empty, else builds the path of tiva_command
 * beside the running executable.
 */
#include "dos/command_interpreter.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/cp866.h"

namespace dos {

std::string CommandInterpreter() {
  if (const char* comspec = std::getenv("COMSPEC"); comspec != nullptr && *comspec != '\0')
    return rtl::to_cp866(comspec);
  std::error_code ec;
  // If the link cannot be read, the parent path is empty and the bare name tiva_command results.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return rtl::to_cp866((self.parent_path() / "tiva_command").string());
}

}  // namespace dos
