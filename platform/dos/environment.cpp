#include "dos/environment.h"

#include <cstdlib>
#include <string>

#include "core/cp866.h"
#include "core/strings.h"

namespace dos {

std::string GetEnv(std::string_view name) {
  // DOS keeps variable names in upper case; a name asked in lower case
  // finds them too.
  const std::string host_name = rtl::to_utf8(name);
  const char* value = std::getenv(host_name.c_str());
  if (value == nullptr) value = std::getenv(rtl::UpCaseLatin(host_name).c_str());
  return value == nullptr ? std::string() : rtl::to_cp866(value);
}

}  // namespace dos
