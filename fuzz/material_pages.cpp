// The material file as the viewers page through it (toolkit/viewer): the
// input's first part is the file, the second the page keys, a byte a key,
// 32 keys at most. A step back reads the file again from its start, so a
// long run of keys costs the file's length each and finds nothing a short
// one does not.
#include "toolkit/viewer/material_pages.h"

#include <cstdint>

#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = kit_fuzz::Parts(kit_fuzz::Text(data, size), 2);
  constexpr std::size_t kMostKeys = 32;
  const std::string_view keys =
      parts[1].empty() ? std::string_view("\0\2\3\1\0\4", 6) : parts[1].substr(0, kMostKeys);
  kit_fuzz::ScratchDirectory scratch;
  scratch.write("v0.dan", parts[0]);
  kit_fuzz::EndsProgram([&] {
    tiva::MaterialPages pages("v0.dan");
    for (const char key : keys) {
      switch (static_cast<unsigned char>(key) % 5) {
        case 0:
          pages.next_page();
          break;
        case 1:
          pages.previous_page();
          break;
        case 2:
          pages.line_down();
          break;
        case 3:
          pages.line_up();
          break;
        default:
          pages.same_page();
          break;
      }
      for (const std::string& line : pages.lines())
        if (line.size() > tiva::MaterialPages::kLineChars) __builtin_trap();
      if (pages.lines_read() < 0) __builtin_trap();
    }
    pages.close();
  });
  return 0;
}
