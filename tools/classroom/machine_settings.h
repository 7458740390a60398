#pragma once
// The settings a set-up leaves on a machine: drives.conf, where the
// platform finds the host folder of a drive letter, and classroom.conf,
// which names the folders "tiva-classroom start" starts the programs in
// ("teacher=DIR", "student=DIR"). Both are the user's own or, with
// --system, the whole machine's (/etc/classroom-kit); --no-settings
// writes neither.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "arguments.h"

namespace classroom {

inline constexpr std::string_view kClassroomFile = "classroom.conf";

enum class SettingsPlace { kUser, kMachine, kNone };

// The place that --system and --no-settings choose.
SettingsPlace SettingsPlaceOf(const Arguments& arguments);

// The settings file `name` of a place (not kNone); a Failure when the
// user has no home folder to hold it.
std::filesystem::path SettingsFileIn(SettingsPlace place, std::string_view name);

struct SettingsFiles {
  std::filesystem::path drives;
  std::filesystem::path classroom;
};

// The two settings files of a place, each checked to be sound and
// writable (a Failure naming the file and what is wrong otherwise); none
// for kNone.
std::optional<SettingsFiles> CheckedSettingsFiles(SettingsPlace place);

// The value set for `key` in classroom.conf: the user's setting, else the
// machine's; a Failure for a file that cannot be read.
std::optional<std::string> ClassroomSetting(std::string_view key);

// Sets `name` to `value` in the settings file, keeping its other lines;
// what it did, for the report ("drive F: is /srv/classroom (was /old)").
std::string SetInSettingsFile(const std::filesystem::path& file, std::string_view name,
                              std::string_view value);

}  // namespace classroom
