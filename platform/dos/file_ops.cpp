/*
 * Both operations resolve their DOS names first, refuse a directory as the thing to replace or
 * erase with code 5, and translate a failed host call through DosErrorOf.
 */
#include "dos/file_ops.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "dos/dos_path.h"
#include "dos/host_file.h"

namespace dos {
int ReplaceFile(std::string_view from, std::string_view to) {
  const auto source = ResolvePath(from, PathUse::kExisting);
  if (source.error != 0) return source.error;
  const auto target = ResolvePath(to, PathUse::kCreate);
  if (target.error != 0) return target.error;
  std::error_code ec;
  if (std::filesystem::is_directory(target.host, ec)) return 5;
  // With only a.txt present, moving a.txt to A.TXT resolves both names to the same file, so rename
  // changes nothing and succeeds.
  if (std::rename(source.host.c_str(), target.host.c_str()) != 0) return DosErrorOf(errno);
  return 0;
}

int EraseFile(std::string_view name) {
  const auto file = ResolvePath(name, PathUse::kExisting);
  if (file.error != 0) return file.error;
  std::error_code ec;
  // std::remove would also delete an empty directory.
  if (std::filesystem::is_directory(file.host, ec)) return 5;
  if (std::remove(file.host.c_str()) != 0) return DosErrorOf(errno);
  return 0;
}

}  // namespace dos
