// tiva_m's help pages tiva.hlp, read as a help page reads them: bounded,
// in either encoding, ten lines of a page after the pages before it. The
// input's first part is the file, its second the pages asked for, a byte
// a page.
#include <cstdint>

#include "support/fuzz_support.h"
#include "toolkit/file_bounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = kit_fuzz::Parts(kit_fuzz::Text(data, size), 2);
  const std::string_view pages = parts[1].empty() ? std::string_view("\0\3", 2) : parts[1];
  kit_fuzz::ScratchDirectory scratch;
  scratch.write("tiva.hlp", parts[0]);
  kit_fuzz::EndsProgram([&] {
    for (const char page : pages) {
      dos::TextFile help("tiva.hlp");
      help.bound(tiva::kEditedFileMost, dos::TextOrigin::kEdited);
      if (help.try_reset() != 0) return;
      for (int line = 0; line < 10 * (static_cast<unsigned char>(page) % 32); ++line)
        help.skip_line();
      for (int line = 0; line < 10; ++line)
        if (help.read_line(40).size() > 40) __builtin_trap();
    }
  });
  return 0;
}
