/*
 * Asks statx for an entry's type and mode alone and turns them into a CachedStatus, handing out
 * errno on failure.
 */
#include "dos/cached_status.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace dos {

CachedStatus StatusOf(int dir_fd, const char* path, bool follow, int& error) {
  struct statx entry {};
  // A link whose target is gone exists without follow, but fails with follow.
  const int flags = AT_STATX_DONT_SYNC | (follow ? 0 : AT_SYMLINK_NOFOLLOW);
  if (::statx(dir_fd, path, flags, STATX_TYPE | STATX_MODE, &entry) != 0) {
    error = errno;
    return {};
  }
  error = 0;
  CachedStatus status;
  status.exists = true;
  status.is_directory = S_ISDIR(entry.stx_mode);
  status.is_regular = S_ISREG(entry.stx_mode);
  status.permissions = entry.stx_mode & 0777;
  return status;
}

}  // namespace dos
