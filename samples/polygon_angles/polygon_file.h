#pragma once

#include "polygon.h"

namespace polygon_angles {

// Reads the polygon from "ugolnik.txt" in the current directory: the vertex
// count on line 1, then one vertex a line as "x,y". An x that is not a
// number reads as 0; a count or a y that is not a whole number, with
// nothing before or after it but leading blanks, fails the read, and so do
// missing lines, which read as empty. Returns false on failure, with the
// vertices read so far left in the table; a count above 20 stops the
// program with a range error.
bool ReadPolygonFile(Polygon& polygon);

}  // namespace polygon_angles
