/*
 * Looks up host environment variables for code that works in CP866, and ends the program over an
 * unusable setting.
 */
#include "dos/environment.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/cp866.h"
#include "core/runtime_error.h"
#include "core/strings.h"
#include "dos/command_interpreter.h"

namespace dos {

std::string GetEnv(std::string_view name) {
  // DOS keeps variable names in upper case; a name asked in lower case
  // finds them too.
  const std::string host_name = rtl::to_utf8(name);
  const char* value = std::getenv(host_name.c_str());
  // Tried only when the exact name is absent; one set to empty stops the search.
  if (value == nullptr) value = std::getenv(rtl::UpCaseLatin(host_name).c_str());
  const bool unset = value == nullptr || *value == '\0';
  // An empty COMSPEC counts as unset here.
  if (unset && rtl::UpCaseLatin(host_name) == "COMSPEC") return CommandInterpreter();
  return value == nullptr ? std::string() : rtl::to_cp866(value);
}

void BadSetting(std::string_view name, std::string_view value, std::string_view expected) {
  std::fflush(stdout);
  rtl::RunExitHooks();
  // The views need not end in a null, so each length is passed as precision.
  std::fprintf(stderr, "%.*s=%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(value.size()), value.data(), static_cast<int>(expected.size()),
               expected.data());
  rtl::Halt(1);
}

}  // namespace dos
