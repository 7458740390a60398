#pragma once
// Input/output runtime errors about a file, reported with the file's name
// so that a person sees which file is missing or broken.

#include <string>
#include <string_view>

namespace dos {

// The report detail for a DOS file name (code page 866) and what went
// wrong, in the host's text (UTF-8, in the user's language where the
// platform says it): "test.in" or "test.in, line 3: \"1x\" is not a whole
// number".
std::string IoErrorDetail(std::string_view dos_name, std::string_view what = {});

[[noreturn]] void IoError(int code, std::string_view dos_name, std::string_view what = {});

}  // namespace dos
