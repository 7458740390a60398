// The classroom file classroom.conf, as tiva-classroom start looks up the
// folders in it (tools/classroom/launch.cpp): the user's file, the
// teacher's and the student's folder. A fault quotes no more than a line's
// beginning.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "dos/settings_file.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  const std::filesystem::path here = std::filesystem::current_path();
  ::setenv("XDG_CONFIG_HOME", here.c_str(), 1);
  std::filesystem::create_directories(here / "classroom-kit");
  scratch.write("classroom-kit/classroom.conf", kit_fuzz::Text(data, size));
  const dos::SettingsFile read = dos::ReadSettingsFile(dos::UserSettingsFile("classroom.conf"));
  if (read.fault.size() > here.string().size() + 300) __builtin_trap();
  for (const dos::Setting& setting : read.settings)
    if (setting.name.empty() || setting.line < 1) __builtin_trap();
  return 0;
}
