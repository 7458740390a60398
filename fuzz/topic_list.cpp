// tiva_m's topic list tema.lst (console/caption_list), opened as the topic
// menu opens it: bounded, in either encoding.
#include <cstdint>

#include "console/caption_list.h"
#include "support/fuzz_support.h"
#include "toolkit/file_bounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  scratch.write("tema.lst", kit_fuzz::Text(data, size));
  kit_fuzz::EndsProgram([] {
    dos::TextFile list("tema.lst");
    list.bound(tiva::kEditedFileMost, dos::TextOrigin::kEdited);
    if (list.try_reset() != 0) return;
    tiva::Captions captions;
    const int n = tiva::ReadCaptions(list, captions);
    if (n < 1 || n > tiva::Captions::high()) __builtin_trap();
    for (int k = 1; k <= n; ++k)
      if (captions[k].view().size() > 30) __builtin_trap();
  });
  return 0;
}
