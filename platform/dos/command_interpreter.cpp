/*
 * Finds the interpreter's host path, names it to programs in code page 866, and recognises that
 * name by converting the host path again and comparing.
 */
#include "dos/command_interpreter.h"

#include <cstdlib>
#include <system_error>

#include "core/cp866.h"

namespace dos {
namespace {

std::filesystem::path HostInterpreter() {
  if (const char* comspec = std::getenv("COMSPEC"); comspec != nullptr && *comspec != '\0')
    return comspec;
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return self.parent_path() / "tiva_command";
}

}  // namespace

std::string CommandInterpreter() {
  return rtl::to_cp866(HostInterpreter().string());
}

std::optional<std::filesystem::path> InterpreterHostPath(std::string_view program) {
  std::filesystem::path host = HostInterpreter();
  // A relative path, from COMSPEC or after a failed read_symlink, is never returned.
  if (!host.is_absolute() || rtl::to_cp866(host.string()) != program) return std::nullopt;
  return host;
}

}  // namespace dos
