#include "dos/dos_path.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "core/cp866.h"
#include "dos/cached_status.h"
#include "dos/drive_settings.h"

namespace dos {
namespace fs = std::filesystem;
namespace {

// DOS compares names without case: Latin and Cyrillic letters of the code
// page fold to upper case.
unsigned char FoldCase(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if (c >= 0xA0 && c <= 0xAF) return c - 0xA0 + 0x80;  // а..п
  if (c >= 0xE0 && c <= 0xEF) return c - 0xE0 + 0x90;  // р..я
  if (c == 0xF1) return 0xF0;                          // ё
  return c;
}

bool SameDosName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldCase(x) == FoldCase(y);
         });
}

// As the kernel has it cached: on a share, an ordinary look at a file just
// replaced would be a round trip of its own (cached_status.h).
bool Exists(const fs::path& p) {
  int error = 0;
  return StatusOf(AT_FDCWD, p.c_str(), false, error).exists;
}

bool IsDirectory(const fs::path& p) {
  int error = 0;
  return StatusOf(AT_FDCWD, p.c_str(), true, error).is_directory;
}

// The entry of `dir` that matches the DOS name `cp866_name`: the exact
// name when it exists, else the first entry, in name order, equal without
// case. Empty when there is none.
fs::path FindEntry(const fs::path& dir, std::string_view cp866_name) {
  const fs::path exact = dir / rtl::to_utf8(cp866_name);
  if (Exists(exact)) return exact;
  std::vector<std::string> matches;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string host_name = it->path().filename().string();
    if (SameDosName(rtl::to_cp866(host_name), cp866_name)) matches.push_back(host_name);
  }
  if (matches.empty()) return {};
  return dir / *std::min_element(matches.begin(), matches.end());
}

std::vector<std::string_view> SplitComponents(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      if (i > start) parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// The drive the programs run on. Its directory is the current one, but its
// root is only known through its mapping, like any other drive's.
constexpr char kCurrentDrive = 'C';

}  // namespace

ResolvedPath ResolvePath(std::string_view dos_path, PathUse use) {
  // A host path, as settings give them (the command interpreter's path).
  if (!dos_path.empty() && dos_path.front() == '/') {
    const fs::path host = rtl::to_utf8(dos_path);
    if (use == PathUse::kExisting && !Exists(host)) return {{}, 2};
    return {host, 0};
  }

  fs::path base = ".";
  std::string_view rest = dos_path;
  char drive = 0;
  if (rest.size() >= 2 && rest[1] == ':') {
    drive = static_cast<char>(FoldCase(static_cast<unsigned char>(rest[0])));
    rest.remove_prefix(2);
  } else if (!rest.empty() && rest.front() == '\\') {
    drive = kCurrentDrive;  // from the root of the current drive
  }
  if (drive != 0) {
    if (drive < 'A' || drive > 'Z') return {{}, 3};
    // The mapping is a host setting, a host path as it is.
    const auto mapped = DriveFolder(drive);
    if (!mapped) return {{}, 3};
    base = *mapped;
  }
  if (!IsDirectory(base)) return {{}, 3};

  // The directories walked down from the drive's root (or the current
  // directory). ".." goes back up them; at a drive's root it is the root
  // itself, as on DOS, so that no path leaves the directory a drive maps
  // to. Above the current directory it is the host's parent directory.
  std::vector<fs::path> walked{base};
  const auto up = [&] {
    if (walked.size() > 1)
      walked.pop_back();
    else if (drive == 0)
      walked.back() /= "..";
  };
  const auto parts = SplitComponents(rest);
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    if (parts[i] == ".") continue;
    if (parts[i] == "..") {
      up();
      continue;
    }
    const fs::path next = FindEntry(walked.back(), parts[i]);
    if (next.empty() || !IsDirectory(next)) return {{}, 3};
    walked.push_back(next);
  }
  const std::string_view name = parts.empty() ? "." : parts.back();
  if (name == "..") up();
  if (name == "." || name == "..") return {walked.back(), 0};
  const fs::path last = FindEntry(walked.back(), name);
  if (!last.empty()) return {last, 0};
  if (use == PathUse::kExisting) return {{}, 2};
  return {walked.back() / rtl::to_utf8(name), 0};
}

}  // namespace dos
