/*
 * Finds the kit's folders from the running program's own path, and the user's data folder from the
 * environment, without creating any of them.
 */
#include "kit_folders.h"

#include <cstdlib>
#include <system_error>

#include "failure.h"

namespace classroom {
namespace fs = std::filesystem;

KitFolders FindKitFolders() {
  std::error_code ec;
  const fs::path programs = fs::read_symlink("/proc/self/exe", ec).parent_path();
  const fs::path installed_samples = (programs / KIT_SAMPLES_FROM_BIN).lexically_normal();
  return {programs, fs::is_directory(installed_samples, ec) ? installed_samples : programs,
          (programs / KIT_DATA_FROM_BIN).lexically_normal()};
}

fs::path UserDataFolder() {
  // A relative or empty XDG_DATA_HOME counts as unset, so the data never lands under whatever
  // folder the program was started in.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
    return fs::path(data) / "classroom-kit";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
    return fs::path(home) / ".local/share/classroom-kit";
  throw Failure(tr("there is no home folder (HOME) for the kit's data"));
}

}  // namespace classroom
