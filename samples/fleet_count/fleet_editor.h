#pragma once

#include "fleet_field.h"

namespace fleet_count {

// The field editor: its instructions on the text screen with a signal
// tune, then the 10×10 grid on the graphics screen, where the arrow keys
// move the cursor, Space sets or removes a deck and Enter ends. The
// graphics screen is closed again on return. Graphics that cannot start
// end the program with exit code 1.
void RunEditor(Field& field);

}  // namespace fleet_count
