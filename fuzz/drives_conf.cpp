// The drives file drives.conf (platform/dos/drive_settings): every letter
// looked up in it, with no drive set for the run. A folder it gives is
// one from the root, and a fault quotes no more than a line's beginning.
#include <cstdint>

#include "dos/drive_settings.h"
#include "dos/settings_file.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  scratch.write("drives.conf", kit_fuzz::Text(data, size));
  const dos::SettingsFile user = dos::ReadSettingsFile("drives.conf");
  const dos::SettingsFile machine = dos::ReadSettingsFile("none.conf");
  for (char drive = 'A'; drive <= 'Z'; ++drive) {
    const dos::DriveMapping mapping = dos::MapDrive(drive, nullptr, user, machine);
    if (mapping.folder && (mapping.folder->empty() || mapping.folder->front() != '/'))
      __builtin_trap();
    if (mapping.fault.size() > 300) __builtin_trap();
  }
  return 0;
}
