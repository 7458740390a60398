// The key script of the headless screen (backend/headless/key_script.h).
#include "backend/headless/key_script.h"

#include <cstdint>

#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  backend::ParseKeyScript(kit_fuzz::Text(data, size));
  return 0;
}
