// The console's configuration file tiva.cfg (console/install.cpp).
#include <cstdint>

#include "console/console.h"
#include "support/fuzz_support.h"

// Runs Install on the input, written as tiva.cfg in the scratch directory; a program end there
// also returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  scratch.write("tiva.cfg", kit_fuzz::Text(data, size));
  kit_fuzz::EndsProgram([] { tiva::Install(); });
  return 0;
}
