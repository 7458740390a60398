#pragma once
// Opening a DOS file on the host, shared by text and binary files: the DOS
// name is mapped (dos_path.h) and a failure becomes its DOS error code.

#include <cstdio>
#include <string_view>

namespace dos {

enum class OpenMode {
  kRead,    // an existing file, for reading
  kCreate,  // created or truncated, for writing
  kUpdate,  // an existing file, for reading and writing
};

struct OpenedFile {
  std::FILE* file = nullptr;  // set when error is 0
  int error = 0;              // 2 file not found, 3 path not found, 4 too many open files,
                              // 5 access denied
};

OpenedFile OpenHostFile(std::string_view dos_name, OpenMode mode);

// The DOS error code of a failed host call's errno.
int DosErrorOf(int host_errno);

}  // namespace dos
