#include "dos/settings_file.h"

#include <cstdlib>

#include "core/translated.h"
#include "dos/bounded_file.h"

namespace dos {
namespace fs = std::filesystem;
namespace {

// The folder of the kit's settings in each place.
constexpr std::string_view kFolder = "classroom-kit";

// A settings file holds a few settings of a line each; 64 KB holds them
// many times over, with comments.
constexpr std::size_t kSettingsFileMost = 64 * 1024;

// A line as a report quotes it: its first 80 characters at most.
constexpr std::size_t kQuotedChars = 80;

// The result is a view into the argument and lives only as long as it. Stripping "\r" lets files
// with CR LF lines work, as the stream is opened in binary mode.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string Quoted(std::string_view text) {
  if (text.size() <= kQuotedChars) return std::string(text);
  // Cut at a character's start, so that a UTF-8 letter is never halved.
  std::size_t cut = kQuotedChars;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

std::string SettingsFile::Fault(const Setting& setting, std::string_view what) const {
  return file.string() + ":" + std::to_string(setting.line) + ": " + std::string(what);
}

SettingsFile ReadSettingsFile(const fs::path& file) {
  SettingsFile read{file, {}, {}};
  const BoundedRead content = ReadAtMost(file, kSettingsFileMost);
  if (content.error == 2 || content.error == 3) return read;
  if (content.error != 0) {
    read.fault = content.error == kRefusedFile ? file.string() + ": " + content.refusal
                                               : rtl::Say("%s: cannot be read", file.string());
    return read;
  }
  std::string_view rest = content.bytes;
  for (int number = 1; !rest.empty(); ++number) {
    const auto end = rest.find('\n');
    const std::string_view text = Trimmed(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (text.empty() || text.front() == '#') continue;
    const auto equals = text.find('=');
    const std::string_view name = Trimmed(text.substr(0, equals));
    if (equals == std::string_view::npos || name.empty()) {
      read.fault =
          read.Fault({{}, {}, number}, rtl::Say("expected NAME=VALUE, not \"%s\"", Quoted(text)));
      return read;
    }
    read.settings.push_back(
        {std::string(name), std::string(Trimmed(text.substr(equals + 1))), number});
  }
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
