#pragma once
// Pictures saved as PNG files, in their true pixels. A file is written
// under a temporary name and renamed into place, so a failed write never
// leaves half a picture.

#include <string>

#include "gfx/picture.h"

namespace backend {

// Returns an empty string, or what went wrong (naming the file).
std::string WritePng(const std::string& path, const gfx::Picture& picture);

}  // namespace backend
