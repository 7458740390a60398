// The TIVA_ settings a run is given, each parsed as its program parses it:
// the input's parts are the values of TIVA_SEED, TIVA_QUIZ_MASTER,
// TIVA_QUIZ_CODE, TIVA_ADAPTER and TIVA_DRIVE_F. A value that cannot be
// used ends the program with a line naming the setting.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dos/drive_settings.h"
#include "dos/random.h"
#include "gfx/mode_table.h"
#include "quiz_settings.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kNames[] = {"TIVA_SEED", "TIVA_QUIZ_MASTER", "TIVA_QUIZ_CODE",
                                       "TIVA_ADAPTER", "TIVA_DRIVE_F"};
  const auto parts = kit_fuzz::Parts(kit_fuzz::Text(data, size), 5);
  for (int i = 0; i < 5; ++i) ::setenv(kNames[i], std::string(parts[i]).c_str(), 1);
  kit_fuzz::EndsProgram([] { dos::Randomize(); });
  kit_fuzz::EndsProgram([] { quiz::ReadSecrets(); });
  kit_fuzz::EndsProgram([] { gfx::ConfiguredAdapter(); });
  kit_fuzz::EndsProgram([] { dos::DriveFolder('F'); });
  return 0;
}
