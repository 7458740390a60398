/*
 * Turns a DOS name into an open C stream or a DOS error code: ResolvePath finds the host path, a
 * directory is refused, and DosErrorOf translates what fopen reports.
 */
#include "dos/host_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "dos/dos_path.h"

namespace dos {

int DosErrorOf(int host_errno) {
  switch (host_errno) {
    case ENOENT:
      return 2;
    case ENOTDIR:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    default:
      return 5;
  }
}

OpenedFile OpenHostFile(std::string_view dos_name, OpenMode mode) {
  // ResolvePath takes an empty name as the current directory, which would come out as error 5
  // instead of 2.
  if (dos_name.empty()) return {nullptr, 2};
  const auto resolved =
      ResolvePath(dos_name, mode == OpenMode::kCreate ? PathUse::kCreate : PathUse::kExisting);
  if (resolved.error != 0) return {nullptr, resolved.error};
  // A directory is not a file; DOS refuses it as access denied.
  std::error_code ec;
  if (std::filesystem::is_directory(resolved.host, ec)) return {nullptr, 5};
  // Update mode uses r+b because it keeps the contents, while wb cuts the file to zero length.
  const char* how = mode == OpenMode::kRead ? "rb" : mode == OpenMode::kCreate ? "wb" : "r+b";
  std::FILE* file = std::fopen(resolved.host.c_str(), how);
  if (file == nullptr) return {nullptr, DosErrorOf(errno)};
  return {file, 0};
}

}  // namespace dos
