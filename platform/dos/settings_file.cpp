/*
 * Turns a file of NAME=VALUE lines into a list in file order, and builds the user's and the
 * machine's path for such a file without looking at the disk. Reading stops at the first bad line
 * but keeps the settings before it, so a caller has to look at the fault text before it uses the
 * list.
 */
#include "dos/settings_file.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace dos {
namespace fs = std::filesystem;
namespace {

// The folder of the kit's settings in each place.
constexpr std::string_view kFolder = "classroom-kit";

// The result is a view into the argument and lives only as long as it. Stripping "\r" lets files
// with CR LF lines work, as the stream is opened in binary mode.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string SettingsFile::Fault(const Setting& setting, std::string_view what) const {
  return file.string() + ":" + std::to_string(setting.line) + ": " + std::string(what);
}

SettingsFile ReadSettingsFile(const fs::path& file) {
  SettingsFile read{file, {}, {}};
  std::error_code ec;
  if (!fs::exists(file, ec)) return read;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    read.fault = file.string() + ": cannot be read";
    return read;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == '#') continue;
    // The first "=" splits the line, so "A=b=c" gives the name "A" and the value "b=c".
    const auto equals = text.find('=');
    const std::string_view name = Trimmed(text.substr(0, equals));
    if (equals == std::string_view::npos || name.empty()) {
      read.fault =
          read.Fault({{}, {}, number}, "expected NAME=VALUE, not \"" + std::string(text) + "\"");
      return read;
    }
    read.settings.push_back(
        {std::string(name), std::string(Trimmed(text.substr(equals + 1))), number});
  }
  // The loop ends at the end of the file and on a read error alike; bad() tells them apart.
  if (in.bad()) read.fault = file.string() + ": cannot be read";
  return read;
}

fs::path UserSettingsFile(std::string_view name) {
  // A relative XDG_CONFIG_HOME is to be ignored, as the XDG rules say.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/')
    return fs::path(config) / kFolder / name;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
    return fs::path(home) / ".config" / kFolder / name;
  return {};
}

fs::path SystemSettingsFile(std::string_view name) {
  return fs::path("/etc") / kFolder / name;
}

}  // namespace dos
