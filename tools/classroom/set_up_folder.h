#pragma once
// The folders a set-up lays out and the letters it maps.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "arguments.h"

namespace classroom {

// The folder a person named, from the root. It is new, empty, or one that
// an earlier set-up laid out, with its `settings_file` (tiva.cfg,
// tiva_usr.cfg) or, when the set-up keeps one there (`recorded`: the
// teacher's), the record of the kit's files, so that a deleted tiva.cfg is
// laid out again. Any other folder is refused, so that a slip of the
// finger never scatters the kit's files among someone's own.
std::filesystem::path SetUpFolder(const std::string& given, std::string_view settings_file,
                                  bool recorded);

// A folder an option names, which must exist.
std::filesystem::path ExistingFolder(const std::string& given, std::string_view option);

// The drive letter of --drive, in upper case; none when not given.
std::optional<char> DriveOption(const Arguments& arguments);

// A one-line text option in CP866, as the console's files hold it.
std::string LineOption(const Arguments& arguments, std::string_view option);

// "05" for 5: a computer's number as its folder and the console write it.
std::string ComputerNumber(int computer);

}  // namespace classroom
