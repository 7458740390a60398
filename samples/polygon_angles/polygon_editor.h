#pragma once

#include "polygon.h"

namespace polygon_angles {

// The polygon editor: its instructions on the text screen, then the
// graphics screen, where the arrow keys move the vertex being placed, Space
// fixes it and starts the next, and Enter ends with the fixed vertices as
// the polygon. The graphics screen is closed again on return. Graphics
// that cannot start end the program with exit code 1.
void RunEditor(Polygon& polygon);

}  // namespace polygon_angles
