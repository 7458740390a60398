#pragma once
// The drawn parts of the console's text-entry fields. Coordinates are
// screen pixels.

namespace tiva {

// The field's cursor: a line from (X, Y + 8) to (X + 8, Y + 8).
void PutCursor(int X, int Y, unsigned Color);

// One typed character centred on (X, Y), its cell erased to black first.
void PutChar(int X, int Y, const char& C, unsigned Color);

}  // namespace tiva
