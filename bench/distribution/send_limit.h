#pragma once
/* The honest limit of a send: the same steps as the kit takes for each
   computer (a temporary file created exclusively beside the material file,
   the bytes written, flushed to the disk, the file renamed into place), in
   plain C with the bytes already in memory. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes `size` bytes as "v0.dan" into each of the `count` directories.
   Returns 0, or -1 with errno set at the first failure. */
int send_limit(const char* const* dirs, int count, const char* bytes, size_t size);

#ifdef __cplusplus
}
#endif
