// The copy's command line: " /C copy " + path + "\v0.dan", no destination,
// so the interpreter copies into the current directory. The platform
// starts the interpreter with the line split at blanks and tabs, and the
// line has room for 79 characters; a path that would be split or cut
// would make the interpreter copy some other file, so such a path is
// refused before anything is copied.

#include <algorithm>
#include <string>

#include "core/cp866.h"
#include "student/student.h"
#include "toolkit/material/material_file.h"

namespace student {
namespace {
using namespace rtl::literals;

constexpr std::string_view kCopy = " /C copy ";
constexpr std::size_t kTailChars = 79;
// After the path: a backslash and the material file's name.
constexpr std::size_t kPathChars = kTailChars - kCopy.size() - 1 - tiva::kMaterialFile.size();

}  // namespace

std::string CommandTail(std::string_view path) {
  return std::string(kCopy).append(path).append("\\").append(tiva::kMaterialFile);
}

std::string PathProblem(std::string_view path) {
  // Blanks before the path only part it from "copy". The message names
  // the part of the path before the blank, 80 characters of it at most.
  const std::size_t start = path.find_first_not_of(" \t");
  if (const std::size_t blank =
          start == std::string_view::npos ? start : path.find_first_of(" \t", start);
      blank != std::string_view::npos)
    return std::string("Файл TIVA_USR.CFG: пробел внутри пути PATH после \""_cp)
        .append(path.substr(start, std::min<std::size_t>(blank - start, 80)))
        .append("\"");
  if (path.size() > kPathChars)
    return std::string("Файл TIVA_USR.CFG: путь PATH длиннее "_cp) + std::to_string(kPathChars) +
           std::string(" знаков"_cp);
  return {};
}

}  // namespace student
