#include "dos/io_error.h"

#include "core/cp866.h"
#include "core/runtime_error.h"

namespace dos {

std::string IoErrorDetail(std::string_view dos_name, std::string_view what) {
  // The report goes to the host's standard error, so it is UTF-8: the
  // name is converted, what went wrong is the host's text already.
  std::string detail = rtl::to_utf8(dos_name);
  if (!what.empty()) detail.append(detail.empty() ? "" : ", ").append(what);
  return detail;
}

void IoError(int code, std::string_view dos_name, std::string_view what) {
  rtl::RunError(code, IoErrorDetail(dos_name, what));
}

}  // namespace dos
