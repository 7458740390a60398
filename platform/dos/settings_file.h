#pragma once
// Settings files: what a machine keeps of the platform's settings between
// runs, where an environment variable is set for one run only. A settings
// file holds one setting a line, "NAME=VALUE", with blanks around the name
// and the value ignored; empty lines and lines that start with "#" are
// skipped. Each has two places: the user's, in the XDG configuration folder
// ($XDG_CONFIG_HOME/classroom-kit/NAME, ~/.config/classroom-kit/NAME when
// that is not set), and the machine's, /etc/classroom-kit/NAME. Files are
// UTF-8, as host paths are.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

struct Setting {
  std::string name;
  std::string value;
  int line = 0;  // where it stands in its file, from 1
};

struct SettingsFile {
  std::filesystem::path file;
  std::vector<Setting> settings;  // in the file's order
  std::string fault;  // "FILE:LINE: what is wrong" for the first bad line; empty when sound

  // "FILE:LINE: " + what, for a setting of the file that cannot be used.
  std::string Fault(const Setting& setting, std::string_view what) const;
};

// Reads a settings file; a file that does not exist holds no settings, and
// one larger than any settings file can be is refused unread, as a fault.
SettingsFile ReadSettingsFile(const std::filesystem::path& file);

// `text` as a report quotes a line of a file: its first 80 characters, and
// "..." when there is more.
std::string Quoted(std::string_view text);

// The user's settings file `name`; empty when there is no home folder to
// hold it.
std::filesystem::path UserSettingsFile(std::string_view name);

// The machine's settings file `name`.
std::filesystem::path SystemSettingsFile(std::string_view name);

}  // namespace dos
