#pragma once
// The host folders of the DOS drive letters. Drive X is, by precedence:
// the folder in the environment variable TIVA_DRIVE_X, for one run (set
// but empty, it leaves X unmapped whatever the files say); else setting X
// of the user's drives.conf; else setting X of the machine's drives.conf
// (settings_file.h says where the two lie). In a drives file the letter
// is written in either case and the folder from the root:
// "F=/srv/classroom".

#include <optional>
#include <string>

#include "dos/settings_file.h"

namespace dos {

inline constexpr std::string_view kDrivesFile = "drives.conf";

struct DriveMapping {
  std::optional<std::string> folder;  // none when nothing maps the drive
  std::string fault;                  // a drives file that cannot be used: "FILE:LINE: ..."
  // When the user's file decides and the machine's maps the drive to
  // another folder, which one is used and which is not: "F: is /home/t/room
  // (FILE:LINE), not /srv/classroom (FILE:LINE) ...".
  std::string overridden;
};

// Drive `drive` (A..Z) from the value of its environment variable
// (nullptr when it is not set) and the two drives files as read. A file
// that decides is checked whole, so that a mistake in it shows at once.
DriveMapping MapDrive(char drive, const char* variable, const SettingsFile& user,
                      const SettingsFile& machine);

// The host folder of drive `drive` (A..Z) on this machine; none when
// nothing maps it. A drives file that cannot be used ends the program with
// its fault on standard error and exit code 1.
std::optional<std::string> DriveFolder(char drive);

// DriveMapping::overridden for drive `drive` on this machine, or nothing
// when the two drives files agree (or cannot be used): the console says
// it once at its start, so that a teacher sees which classroom it sends to.
std::string DriveOverridden(char drive);

// The environment variable of a drive: "TIVA_DRIVE_F" for 'F'.
std::string DriveVariable(char drive);

}  // namespace dos
