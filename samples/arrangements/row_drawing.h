#pragma once

#include "arrangement_row.h"

namespace arrangements {

// Clears the graphics screen and draws the row: at place i a disc of
// radius 8, made of the circles of radius 1 to 8, centred at
// x = w div 2 + (i − 1)·w, y = 237, with w = 640 div places; green for
// the first kind, red for the second. A row of no places is a division by
// zero.
void DrawRow(const ArrangementRow& row);

}  // namespace arrangements
