#include "dos/drive_settings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "core/runtime_error.h"
#include "core/translated.h"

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
      return drives.Fault(setting, rtl::Say("\"%s\" is not a drive letter (F=/srv/classroom)",
                                            Quoted(setting.name)));
    if (setting.value.empty() || setting.value.front() != '/')
      return drives.Fault(setting,
                          rtl::Say("drive %s: needs a folder from the root (/...), not \"%s\"",
                                   setting.name, Quoted(setting.value)));
  }
  return {};
}

// The setting of a sound drives file that gives the drive; a later line
// wins.
const Setting* SettingIn(const SettingsFile& drives, char drive) {
  const Setting* found = nullptr;
  for (const Setting& setting : drives.settings)
    if (std::toupper(static_cast<unsigned char>(setting.name[0])) == drive) found = &setting;
  return found;
}

std::string Where(const SettingsFile& drives, const Setting& setting) {
  return drives.file.string() + ":" + std::to_string(setting.line);
}

// The files are read once a run: they hold what the machine keeps.
const SettingsFile& UserDrives() {
  static const SettingsFile user = ReadSettingsFile(UserSettingsFile(kDrivesFile));
  return user;
}
const SettingsFile& MachineDrives() {
  static const SettingsFile machine = ReadSettingsFile(SystemSettingsFile(kDrivesFile));
  return machine;
}

}  // namespace

std::string DriveVariable(char drive) {
  return std::string("TIVA_DRIVE_") + drive;
}

DriveMapping MapDrive(char drive, const char* variable, const SettingsFile& user,
                      const SettingsFile& machine) {
  if (variable != nullptr) {
    if (*variable == '\0') return {};
    return {variable, {}, {}};
  }
  if (std::string fault = DrivesFault(user); !fault.empty()) return {{}, fault, {}};
  if (const Setting* mine = SettingIn(user, drive)) {
    DriveMapping mapping{mine->value, {}, {}};
    const Setting* other = DrivesFault(machine).empty() ? SettingIn(machine, drive) : nullptr;
    if (other != nullptr && other->value != mine->value)
      mapping.overridden = rtl::Say(
          "drive %s: is %s (%s), not %s (%s): the user's drives file wins over the machine's",
          std::string(1, drive), mine->value, Where(user, *mine), other->value,
          Where(machine, *other));
    return mapping;
  }
  if (std::string fault = DrivesFault(machine); !fault.empty()) return {{}, fault, {}};
  if (const Setting* setting = SettingIn(machine, drive)) return {setting->value, {}, {}};
  return {};
}

std::string DriveOverridden(char drive) {
  if (std::getenv(DriveVariable(drive).c_str()) != nullptr) return {};
  return MapDrive(drive, nullptr, UserDrives(), MachineDrives()).overridden;
}

std::optional<std::string> DriveFolder(char drive) {
  const char* variable = std::getenv(DriveVariable(drive).c_str());
  // The files are read once a run, and only for a drive the run does not
  // set: they hold what the machine keeps.
  const DriveMapping mapping = variable != nullptr
                                   ? MapDrive(drive, variable, {}, {})
                                   : MapDrive(drive, nullptr, UserDrives(), MachineDrives());
  if (!mapping.fault.empty()) {
    std::fflush(stdout);
    rtl::RunExitHooks();
    std::fprintf(stderr, "%s\n", mapping.fault.c_str());
    rtl::Halt(1);
  }
  return mapping.folder;
}

}  // namespace dos
