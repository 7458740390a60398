// The student viewer's configuration file tiva_usr.cfg (student/install.cpp),
// with the check of the copy's command line it leads to.
#include <cstdint>

#include "student/student.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  scratch.write("tiva_usr.cfg", kit_fuzz::Text(data, size));
  if (!kit_fuzz::EndsProgram([] { student::Install(); }))
    student::CommandTail(student::state.PathInst.view());
  return 0;
}
