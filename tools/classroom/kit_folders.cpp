/*
 * Every folder is derived from the running program's real path, so neither the working directory
 * nor the name it was called by matters.
 */
#include "kit_folders.h"

#include <system_error>

namespace classroom {
namespace fs = std::filesystem;

KitFolders FindKitFolders() {
  std::error_code ec;
  const fs::path programs = fs::read_symlink("/proc/self/exe", ec).parent_path();
  const fs::path installed_samples = (programs / KIT_SAMPLES_FROM_BIN).lexically_normal();
  return {programs, fs::is_directory(installed_samples, ec) ? installed_samples : programs,
          (programs / KIT_DATA_FROM_BIN).lexically_normal()};
}

}  // namespace classroom
