#pragma once
// DOS paths on the host. The programs build paths such as
// "F:\CLASS\PC03\v0.dan" or "a1.kat". Backslashes (and slashes) separate
// components; a drive letter X maps to the host directory that its
// setting gives (drive_settings.h), and a drive with no mapping is not
// found. A path from the root without a drive ("\v0.dan") starts at the
// root of the current drive, C:, which is mapped like any other; a path that
// begins with a slash is a host path, as settings give them. Each component
// is looked up case-insensitively when its exact name does not exist,
// since DOS names carry no case and files copied from DOS disks come in
// any case; Cyrillic letters of the code page count as letters too, and
// names are UTF-8 on the host. A file created under a name that exists in
// another case reuses that file.
//
// "." is the directory itself and ".." its parent; at the root of a drive
// ".." is the root, as on DOS, so that a path never reaches beyond the
// directory its drive maps to.

#include <filesystem>
#include <string_view>

namespace dos {

enum class PathUse {
  kExisting,  // the file or directory must exist
  kCreate,    // the directory must exist; the last component may be new
};

struct ResolvedPath {
  std::filesystem::path host;  // set when error is 0
  int error = 0;               // 0, 2 file not found or 3 path not found
};

ResolvedPath ResolvePath(std::string_view dos_path, PathUse use);

}  // namespace dos
