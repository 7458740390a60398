#pragma once
// A setting in the lines of a settings file: tiva.cfg, tiva_usr.cfg and
// the machine's settings files alike hold "NAME=VALUE" lines, the name in
// any case of its Latin letters, blanks allowed around it. A set-up sets
// the settings it is given and keeps every other line as it stands, so
// that what a person wrote into the file stays.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace classroom {

// The value of the last line that sets `name`, as written after its "=".
std::optional<std::string> SettingValue(const std::vector<std::string>& lines,
                                        std::string_view name);

// Makes the last line that sets `name` read "NAME=value", or adds that
// line at the end when none does (a later line wins, for the programs
// too). Returns the value it had, if any.
std::optional<std::string> SetSetting(std::vector<std::string>& lines, std::string_view name,
                                      std::string_view value);

}  // namespace classroom
