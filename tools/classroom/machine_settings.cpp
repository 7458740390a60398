/*
 * Chooses, checks, reads and changes the settings files of the user or of the whole machine.
 * SettingsPlaceOf turns the options into a place, CheckedSettingsFiles tests both files of that
 * place, and SetInSettingsFile changes a single setting without repeating that test. Reading does
 * not depend on a chosen place: ClassroomSetting looks in the user's file first and then in the
 * machine's.
 */
#include "machine_settings.h"

#include <unistd.h>

#include <system_error>

#include "dos/drive_settings.h"
#include "dos/settings_file.h"
#include "dos_text.h"
#include "failure.h"
#include "laid_out_files.h"
#include "setting_lines.h"
#include "text_lines.h"

namespace classroom {
namespace fs = std::filesystem;
namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The nearest folder of `file` that exists, where it or its folders
// would be made.
fs::path NearestFolder(const fs::path& file) {
  std::error_code ec;
  fs::path folder = file.parent_path();
  // Climbs until a folder exists: for /srv/a/b/drives.conf with only /srv there, the result is
  // /srv. The last test ends the loop at the root, which is its own parent; a bare file name gives
  // an empty path.
  while (!folder.empty() && !fs::exists(folder, ec) && folder != folder.parent_path())
    folder = folder.parent_path();
  return folder;
}

}  // namespace

SettingsPlace SettingsPlaceOf(const Arguments& arguments) {
  if (arguments.has("system") && arguments.has("no-settings"))
    throw BadArguments(tr("--system and --no-settings exclude each other"));
  if (arguments.has("system")) return SettingsPlace::kMachine;
  if (arguments.has("no-settings")) return SettingsPlace::kNone;
  return SettingsPlace::kUser;
}

fs::path SettingsFileIn(SettingsPlace place, std::string_view name) {
  if (place == SettingsPlace::kMachine) return dos::SystemSettingsFile(name);
  fs::path file = dos::UserSettingsFile(name);
  if (file.empty())
    throw BadArguments(Say(
        "there is no home folder (HOME) for the user's %s: give --system or --no-settings", name));
  return file;
}

namespace {

void CheckSettingsFile(const fs::path& file) {
  const dos::SettingsFile read = dos::ReadSettingsFile(file);
  if (!read.fault.empty()) throw Failure(Say("%s; correct it first", read.fault));
  std::error_code ec;
  const bool exists = fs::exists(file, ec);
  const fs::path folder = exists ? file.parent_path() : NearestFolder(file);
  // The folder must be writable even when the file is already there. For a new file it is the
  // nearest existing folder that counts, since the missing ones are made below it.
  if ((exists && ::access(file.c_str(), W_OK) != 0) || ::access(folder.c_str(), W_OK) != 0)
    throw Failure(file.string().starts_with("/etc/")
                      ? Say("%s cannot be written here: --system needs root", file)
                      : Say("%s cannot be written here", file));
}

}  // namespace

std::optional<SettingsFiles> CheckedSettingsFiles(SettingsPlace place) {
  if (place == SettingsPlace::kNone) return std::nullopt;
  SettingsFiles files{SettingsFileIn(place, dos::kDrivesFile),
                      SettingsFileIn(place, kClassroomFile)};
  // Both files are checked before either path is returned, so a fault in the second is found
  // before the caller can change the first.
  CheckSettingsFile(files.drives);
  CheckSettingsFile(files.classroom);
  return files;
}

std::optional<std::string> ClassroomSetting(std::string_view key) {
  for (const fs::path& file :
       {dos::UserSettingsFile(kClassroomFile), dos::SystemSettingsFile(kClassroomFile)}) {
    const dos::SettingsFile read = dos::ReadSettingsFile(file);
    if (!read.fault.empty()) throw Failure(read.fault);
    std::optional<std::string> value;
    // The loop runs to the end because the last line for a key wins, as it does in SetSetting. An
    // empty value still counts as set and keeps the machine's file from being asked.
    for (const auto& setting : read.settings)
      if (setting.name == key) value = setting.value;
    if (value) return value;
  }
  return std::nullopt;
}

std::string SetInSettingsFile(const fs::path& file, std::string_view name, std::string_view value) {
  std::error_code ec;
  std::vector<std::string> lines;
  if (fs::exists(file, ec))
    lines = bank::split_source_lines(ReadWholeFile(file, kSettingsFileMost));
  const auto old = SettingValue(lines, name);
  const std::string setting = std::string(name) + "=" + std::string(value);
  const std::string said = Say("%s in %s", setting, file);
  // Blanks around the old value do not count: setting "/srv/class" over "teacher= /srv/class"
  // leaves the file untouched.
  if (old && Trimmed(*old) == value) return said;
  // Only a new or empty file gets the heading; one with lines keeps its own beginning.
  if (lines.empty()) lines.push_back("# Written by tiva-classroom; see tiva-classroom(1).");
  SetSetting(lines, name, value);
  fs::create_directories(file.parent_path(), ec);
  if (ec) throw Failure(Say("%s cannot be made: %s", file.parent_path(), ec.message()));
  WriteWholeFile(file, JoinLines(lines, "\n"));
  return old ? Say("%s (was %s)", said, dos::Quoted(Trimmed(*old))) : said;
}

}  // namespace classroom
