#pragma once
// Reading a whole file of a format that holds little: a configuration, a
// list, a group file, a program's input. A reader takes at most what its
// format can hold, so that a huge or endless file costs neither the time
// nor the memory of reading it: a larger file is refused before a byte of
// it is read, and so is anything that is not a regular file (a FIFO or a
// device could block or never end).

#include <cstddef>
#include <filesystem>
#include <string>

namespace dos {

// The error of a refused file, as the DOS code of a read that failed.
inline constexpr int kRefusedFile = 100;

struct BoundedRead {
  std::string bytes;    // the file's content when error is 0
  int error = 0;        // 0, 2 file not found, 3 path not found, 5 access denied, kRefusedFile
  std::string refusal;  // kRefusedFile: why, in the user's language ("larger than 65536 bytes")
  bool not_regular = false;  // kRefusedFile: refused as no regular file, not for its size
};

// "larger than N bytes, the most it can hold", in the user's language
std::string TooLargeReason(std::size_t max_bytes);

BoundedRead ReadAtMost(const std::filesystem::path& host, std::size_t max_bytes);

}  // namespace dos
