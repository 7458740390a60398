#pragma once
// Operations on whole files by their DOS names: putting a finished file in
// the place of another, and erasing one. Each returns 0 or the DOS error
// code (2 file not found, 3 path not found, 5 access denied).

#include <string_view>

namespace dos {

// Moves the file `from` onto the name `to` in one step, replacing a file
// of that name: a reader of `to` sees the old file or the new one, never a
// part of either. Both names must lie on the same drive and directory tree.
int ReplaceFile(std::string_view from, std::string_view to);

// Removes the file.
int EraseFile(std::string_view name);

}  // namespace dos
