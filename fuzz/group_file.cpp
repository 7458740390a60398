// The group file of a student group (toolkit/distribution/group_files.h):
// read, and when it reads, written back and read again to the same
// students. The writer puts a blank between name and level, so a line
// may come back one character longer: students whose written line no
// longer fits the 255 characters a line is read to are left out of the
// comparison. The file is written back in the encoding it was read in; a
// text of code page 866 written back that happens to be valid UTF-8 reads
// as other letters, or as a letter the code page lacks, which no group
// file meets (a name begins with a capital, and code page 866's capitals
// are bytes UTF-8 never begins with), so such inputs are passed by.
#include <cstdint>

#include "core/strings.h"
#include "support/fuzz_support.h"
#include "toolkit/distribution/group_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  scratch.write("a1.dif", kit_fuzz::Text(data, size));
  kit_fuzz::EndsProgram([] {
    const tiva::GroupFile group = tiva::ReadGroupFile("a1.dif");
    if (group.status != tiva::FileRead::kRead) return;
    if (tiva::WriteGroupFile("a2.dif", group.students, group.encoding) != 0) return;
    const tiva::GroupFile again = tiva::ReadGroupFile("a2.dif");
    if (again.encoding != group.encoding || again.status == tiva::FileRead::kRefused) return;
    if (again.status != tiva::FileRead::kRead || again.students.size() != group.students.size())
      __builtin_trap();
    for (std::size_t i = 0; i < group.students.size(); ++i) {
      const tiva::Scool_Ch &was = group.students[i], &is = again.students[i];
      const std::size_t written =
          was.Fio.view().size() + 1 + rtl::Str(was.Sloj).size() + was.PC_Scooler.view().size();
      if (written > 255) continue;
      if (was.Fio.view() != is.Fio.view() || was.Sloj != is.Sloj ||
          was.PC_Scooler.view() != is.PC_Scooler.view())
        __builtin_trap();
    }
  });
  return 0;
}
