/*
 * Fills the caller's polygon directly, line by line, so a read that fails halfway may already have
 * changed its count and vertices.
 */
#include "polygon_file.h"

#include <string>

#include "core/strings.h"
#include "dos/io_error.h"
#include "dos/text_file.h"

namespace polygon_angles {

bool ReadPolygonFile(Polygon& polygon) {
  dos::TextFile file("ugolnik.txt");
  file.bound(dos::kShortTextMost, dos::TextOrigin::kEdited);
  const int error = file.try_reset();
  // A refused file stops the program here, while any other open error just returns false.
  if (error == dos::kRefusedFile) dos::IoError(error, file.name(), file.refusal());
  if (error != 0) return false;
  int code = 0;
  rtl::Val(file.read_line(), polygon.count, code);
  if (code != 0) return false;
  for (int i = 1; i <= polygon.count; ++i) {
    const std::string line = file.read_line();
    // Without a comma the x part is empty and the whole line is the y part.
    const int comma = rtl::Pos(",", line);
    int ignored = 0;
    rtl::Val(rtl::Copy(line, 1, comma - 1), polygon.vertices[i].x, ignored);
    // For "12,30" the comma is at 3, so y starts at character 4.
    rtl::Val(rtl::Copy(line, comma + 1, 255), polygon.vertices[i].y, code);
    if (code != 0) return false;
  }
  file.close();
  return true;
}

}  // namespace polygon_angles
