#pragma once
// What kind of entry a name is, and its permissions, as the kernel has
// them cached. On a network mount (a FUSE share, NFS) an ordinary stat of
// a file just written or of the directory it was renamed in is a round
// trip to the server, as long as the whole write of a small file; the
// walk down a path that open() and rename() make is not. Neither the kind
// of an entry nor its permissions change with writes, and the name is
// checked as freshly as any path walk checks it, so the cached answer is
// the one these checks need. A local file system answers as ever.

#include <sys/types.h>

namespace dos {

struct CachedStatus {
  bool exists = false;
  bool is_directory = false;
  bool is_regular = false;
  mode_t permissions = 0;  // the 0777 bits
};

// `path` relative to the directory `dir_fd` (AT_FDCWD for the current
// one); a link at the end is followed when `follow`. `error` gets 0, or
// the host's error number when the name is not there or cannot be looked
// at (exists is false then).
CachedStatus StatusOf(int dir_fd, const char* path, bool follow, int& error);

}  // namespace dos
