#include "dos/drive_settings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "core/runtime_error.h"

namespace dos {
namespace {

// The first setting of a drives file that is not a drive letter with a
// folder from the root, as a fault; empty when every one is sound.
std::string DrivesFault(const SettingsFile& drives) {
  if (!drives.fault.empty()) return drives.fault;
  for (const Setting& setting : drives.settings) {
    const bool letter =
        setting.name.size() == 1 && std::isalpha(static_cast<unsigned char>(setting.name[0]));
    if (!letter)
      return drives.Fault(
          setting, "\"" + Quoted(setting.name) + "\" is not a drive letter (F=/srv/classroom)");
    if (setting.value.empty() || setting.value.front() != '/')
      return drives.Fault(setting, "drive " + setting.name +
                                       ": needs a folder from the root (/...), not \"" +
                                       Quoted(setting.value) + "\"");
  }
  return {};
}

// The folder a sound drives file gives the drive; a later line wins.
std::optional<std::string> FolderIn(const SettingsFile& drives, char drive) {
  std::optional<std::string> folder;
  for (const Setting& setting : drives.settings)
    if (std::toupper(static_cast<unsigned char>(setting.name[0])) == drive) folder = setting.value;
  return folder;
}

}  // namespace

std::string DriveVariable(char drive) {
  return std::string("TIVA_DRIVE_") + drive;
}

DriveMapping MapDrive(char drive, const char* variable, const SettingsFile& user,
                      const SettingsFile& machine) {
  if (variable != nullptr) {
    if (*variable == '\0') return {};
    return {variable, {}};
  }
  for (const SettingsFile* drives : {&user, &machine}) {
    if (std::string fault = DrivesFault(*drives); !fault.empty()) return {{}, fault};
    if (auto folder = FolderIn(*drives, drive)) return {folder, {}};
  }
  return {};
}

std::optional<std::string> DriveFolder(char drive) {
  const char* variable = std::getenv(DriveVariable(drive).c_str());
  DriveMapping mapping;
  if (variable != nullptr) {
    mapping = MapDrive(drive, variable, {}, {});
  } else {
    // The files are read once a run, and only for a drive the run does not
    // set: they hold what the machine keeps.
    static const SettingsFile user = ReadSettingsFile(UserSettingsFile(kDrivesFile));
    static const SettingsFile machine = ReadSettingsFile(SystemSettingsFile(kDrivesFile));
    mapping = MapDrive(drive, nullptr, user, machine);
  }
  if (!mapping.fault.empty()) {
    std::fflush(stdout);
    rtl::RunExitHooks();
    std::fprintf(stderr, "%s\n", mapping.fault.c_str());
    rtl::Halt(1);
  }
  return mapping.folder;
}

}  // namespace dos
