#pragma once
// The interpreter's COPY: one file, found by its DOS path, copied into a
// directory or onto a file name. The copy takes the place of an older
// file only when it is whole (dos/replacing_file.h), so a reader never
// sees half a file, and a failed copy leaves the old one as it was.

#include <string>
#include <string_view>

namespace command {

struct CopyOutcome {
  bool copied = false;
  std::string message;  // what went wrong, for the person (CP866); empty on success
};

// The destination is a directory or a file name; empty means the current
// directory.
CopyOutcome CopyFile(std::string_view source, std::string_view destination);

}  // namespace command
