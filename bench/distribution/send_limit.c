/*
 * Directories are filled one after another, so a failure leaves the earlier ones with the new file
 * and the later ones untouched.
 */
#include "send_limit.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <unistd.h>

static int write_all(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0) return -1;
    /* A write may be partial: after 4096 of 10000 bytes, the next starts at offset 4096 with 5904
       left. */
    bytes += written;
    size -= (size_t)written;
  }
  return 0;
}

int send_limit(const char* const* dirs, int count, const char* bytes, size_t size) {
  char temporary[PATH_MAX], target[PATH_MAX];
  for (int i = 0; i < count; ++i) {
    snprintf(temporary, sizeof temporary, "%s/~v0.dan.limit", dirs[i]);
    snprintf(target, sizeof target, "%s/v0.dan", dirs[i]);
    /* With O_EXCL, a leftover temporary file makes the send fail. */
    const int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    if (write_all(fd, bytes, size) != 0 || fsync(fd) != 0) {
      close(fd);
      unlink(temporary);
      return -1;
    }
    if (close(fd) != 0 || rename(temporary, target) != 0) return -1;
  }
  return 0;
}
